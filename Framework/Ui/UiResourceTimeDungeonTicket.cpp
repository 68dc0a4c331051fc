/*
 * Reads the ticket amount from TimeDungeonTicketCurrency and, on creation, sets its
 * refreshCounters to refreshAll.
 */
#include "Framework/Ui/UiResourceTimeDungeonTicket.h"

#include "Helper/CurrencyStore.h"

namespace Quorin {

int UiResourceTimeDungeonTicket::getValue() const { return TimeDungeonTicketCurrency::value(); }

void UiResourceTimeDungeonTicket::onCreate() { TimeDungeonTicketCurrency::refreshCounters = &refreshAll; }

}  // namespace Quorin
