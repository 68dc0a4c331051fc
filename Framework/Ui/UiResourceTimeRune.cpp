/*
 * Reads the rune amount from TimeRuneCurrency and, on creation, sets its refreshCounters to
 * refreshAll.
 */
#include "Framework/Ui/UiResourceTimeRune.h"

#include "Helper/CurrencyStore.h"

namespace Quorin {

int UiResourceTimeRune::getValue() const { return TimeRuneCurrency::value(); }

void UiResourceTimeRune::onCreate() { TimeRuneCurrency::refreshCounters = &refreshAll; }

}  // namespace Quorin
