/*
 * Reads the amount from CrystalCurrency and, on creation, sets its refreshCounters to refreshAll.
 */
#include "Framework/Ui/UiResourceCrystal.h"

#include "Helper/CurrencyStore.h"

namespace Quorin {

int UiResourceCrystal::getValue() const { return CrystalCurrency::value(); }

void UiResourceCrystal::onCreate() { CrystalCurrency::refreshCounters = &refreshAll; }

}  // namespace Quorin
