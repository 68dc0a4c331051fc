#pragma once

#include <functional>
#include <utility>

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The in-battle offer of a speed boost for an ad. A stand-in that keeps its data until its screen
// is built.
class PopupGameSpeedBoost : public Popup {
public:
    std::function<void()> onWatchAdCallback;

    void setCallback(std::function<void()> callback) { onWatchAdCallback = std::move(callback); }
};

}  // namespace Quorin
