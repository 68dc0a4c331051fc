/*
 * Reads the key amount from GoldenKeyCurrency and, on creation, sets its refreshCounters to
 * refreshAll.
 */
#include "Framework/Ui/UiResourceGoldenKey.h"

#include "Helper/CurrencyStore.h"

namespace Quorin {

int UiResourceGoldenKey::getValue() const { return GoldenKeyCurrency::value(); }

void UiResourceGoldenKey::onCreate() { GoldenKeyCurrency::refreshCounters = &refreshAll; }

}  // namespace Quorin
