#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The offer of speed 3 for a rewarded ad. A watched ad (or a free-ad ticket, or the ad-free pass)
// runs the boost action, then the ad-free offer check, and the popup closes when that is done.
class PopupGameSpeedBoost : public Popup {
public:
    static constexpr std::string_view kAdItemId = "speed_boost";

    // Authored with a placeholder for the boosts that make it permanent.
    engine::Handle<engine::Text> textGuide;
    std::function<void()> onWatchAdCallback;

    void setCallback(std::function<void()> callback) { onWatchAdCallback = std::move(callback); }
    void onClickButtonWatch();

protected:
    // The guide's authored text becomes its format, once.
    void onFirstFrame() override;
};

}  // namespace Quorin
