/*
 * Reads the amount from DiamondCurrency and, on creation, sets its refreshCounters to refreshAll.
 */
#include "Framework/Ui/UiResourceDiamond.h"

#include "Helper/CurrencyStore.h"

namespace Quorin {

int UiResourceDiamond::getValue() const { return DiamondCurrency::value(); }

void UiResourceDiamond::onCreate() { DiamondCurrency::refreshCounters = &refreshAll; }

}  // namespace Quorin
