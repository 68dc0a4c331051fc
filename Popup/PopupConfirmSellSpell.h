#pragma once

#include <functional>
#include <string_view>

#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// Asks before a spell is sold. Only the confirm button runs the callback; the back key or the
// close button close it with nothing sold.
class PopupConfirmSellSpell : public Popup {
public:
    static constexpr std::string_view kPriceFormat = "Sell this spell for {0} coins?";

    engine::Handle<engine::Text> textPrice;

    int price = 0;
    std::function<void()> confirmCallback;

    void setData(int sellPrice, std::function<void()> onConfirm);
    // Closes, then runs the callback once.
    void onClickButtonConfirm();
};

}  // namespace Quorin
