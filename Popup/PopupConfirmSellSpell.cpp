#include "Popup/PopupConfirmSellSpell.h"

#include <utility>

#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

void PopupConfirmSellSpell::setData(int sellPrice, std::function<void()> onConfirm) {
    price = sellPrice;
    confirmCallback = std::move(onConfirm);
    if (textPrice) textPrice->text = StringUtility::FormatString(kPriceFormat, NumberFormatter::formatNumber(price));
}

void PopupConfirmSellSpell::onClickButtonConfirm() {
    if (isClosing()) return;
    // Taken out first: a second tap during the close finds nothing to run.
    auto callback = std::move(confirmCallback);
    confirmCallback = nullptr;
    Close();
    if (callback) callback();
}

}  // namespace Quorin
