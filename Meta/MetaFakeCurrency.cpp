/*
 * Each handler adds 1 ticket to its own currency through the same update call, with both flags set
 * to true.
 */
#include "Meta/MetaFakeCurrency.h"

#include "Helper/CurrencyStore.h"

namespace Quorin {

void MetaFakeCurrency::addGoldDungeonTicket() { GoldDungeonTicketCurrency::update(1, true, true); }
void MetaFakeCurrency::addSoulDungeonTicket() { SoulDungeonTicketCurrency::update(1, true, true); }
void MetaFakeCurrency::addTimeDungeonTicket() { TimeDungeonTicketCurrency::update(1, true, true); }

}  // namespace Quorin
