/*
 * Reads the amount from GoldCurrency and gives it refreshAll as its refreshCounters.
 */
#include "Framework/Ui/UiResourceCoin.h"

#include "Helper/CurrencyStore.h"

namespace Quorin {

int UiResourceCoin::getValue() const { return GoldCurrency::value(); }

void UiResourceCoin::onCreate() { GoldCurrency::refreshCounters = &refreshAll; }

}  // namespace Quorin
