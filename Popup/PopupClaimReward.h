#pragma once

#include <string_view>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The claim of one resource amount that the caller has already put into its store: the kind's
// icon and the amount; a tap closes it and grants nothing. The back key is refused.
class PopupClaimReward : public Popup {
public:
    static constexpr std::string_view kAmountFormat = "x{0}";

    // Authored: one icon shown at a time (gold keeps whatever the template shows).
    engine::Handle<engine::SceneObject> iconDiamond;
    engine::Handle<engine::SceneObject> iconEnergy;
    engine::Handle<engine::SceneObject> iconFreeAdTicket;
    engine::Handle<engine::Text> textAmount;

    RewardResourceKind reward = RewardResourceKind::IngameGold;
    int value = 0;

    void setData(RewardResourceKind kind, int amount);
    void onClick() { Close(); }

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }
};

}  // namespace Quorin
