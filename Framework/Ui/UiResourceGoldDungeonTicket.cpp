/*
 * Reads the ticket amount from GoldDungeonTicketCurrency and, on creation, sets its
 * refreshCounters to refreshAll.
 */
#include "Framework/Ui/UiResourceGoldDungeonTicket.h"

#include "Helper/CurrencyStore.h"

namespace Quorin {

int UiResourceGoldDungeonTicket::getValue() const { return GoldDungeonTicketCurrency::value(); }

void UiResourceGoldDungeonTicket::onCreate() { GoldDungeonTicketCurrency::refreshCounters = &refreshAll; }

}  // namespace Quorin
