/*
 * Reads the rune amount from MagicRuneCurrency and, on creation, sets its refreshCounters to
 * refreshAll.
 */
#include "Framework/Ui/UiResourceMagicRune.h"

#include "Helper/CurrencyStore.h"

namespace Quorin {

int UiResourceMagicRune::getValue() const { return MagicRuneCurrency::value(); }

void UiResourceMagicRune::onCreate() { MagicRuneCurrency::refreshCounters = &refreshAll; }

}  // namespace Quorin
