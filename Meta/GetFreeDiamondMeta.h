#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"

namespace Quorin {

// The lobby's free-diamond button: 50 diamonds for a rewarded ad, five times a day (the timed
// counter DiamondLobbyFree). The diamonds and the day's step are one commit, taken only while the
// day still has one when the ad pays out.
class GetFreeDiamondMeta : public engine::Component {
public:
    static constexpr float kToastLifeTime = 1.5f;
    static constexpr std::string_view kAdItemId = "lobby_free_diamond";
    static constexpr std::string_view kCountFormat = "{0}/{1}";
    static constexpr std::string_view kComeBackText = "No more free diamonds today. Come back tomorrow!";

    engine::Handle<engine::Text> textCountLeft;
    engine::Handle<engine::Text> textMenu;  // may be none
    engine::Handle<engine::SceneObject> groupCount;
    engine::Handle<engine::SceneObject> fxShine;  // may be none

    void showCount(std::int32_t count);
    void onClick();

protected:
    void onFirstFrame() override;
};

}  // namespace Quorin
