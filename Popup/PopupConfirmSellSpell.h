#pragma once

#include <functional>
#include <utility>

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The confirmation of selling a spell. A stand-in that keeps its data until its screen is built.
class PopupConfirmSellSpell : public Popup {
public:
    int price = 0;
    std::function<void()> confirmCallback;

    void setData(int sellPrice, std::function<void()> onConfirm) {
        price = sellPrice;
        confirmCallback = std::move(onConfirm);
    }
};

}  // namespace Quorin
