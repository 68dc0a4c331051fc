/*
 * Reads the ticket amount from SoulDungeonTicketCurrency and, on creation, sets its
 * refreshCounters to refreshAll.
 */
#include "Framework/Ui/UiResourceSoulDungeonTicket.h"

#include "Helper/CurrencyStore.h"

namespace Quorin {

int UiResourceSoulDungeonTicket::getValue() const { return SoulDungeonTicketCurrency::value(); }

void UiResourceSoulDungeonTicket::onCreate() { SoulDungeonTicketCurrency::refreshCounters = &refreshAll; }

}  // namespace Quorin
