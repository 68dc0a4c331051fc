#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "AssetData/QuestAsset.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/SliderText.h"
#include "Framework/Ui/TweenAnimation.h"
#include "Helper/RewardSnapshot.h"

namespace Quorin {

// One quest row: title, description, progress and the claim button, which shows the reward's
// amount. A claim is one commit: the claimed mark, the weekly steps a daily quest counts and the
// reward. The store decides, not the row: a quest that is not ready in the store (claimed
// already, a second tap, a day the clock was set back into) grants nothing.
class ItemQuest : public engine::Component {
public:
    static constexpr std::string_view kProgressFormat = "{0}/{1}";

    // Authored; the title and the reward icon may be missing.
    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::Text> textDescription;
    engine::Handle<SliderText> progressBar;
    engine::Handle<ButtonText> buttonClaim;
    engine::Handle<engine::Image> iconReward;
    engine::Handle<engine::SceneObject> markerDone;
    // Plays while the quest is ready to claim.
    engine::Handle<TweenAnimation> animationDone;

    void setData(std::shared_ptr<QuestAsset> questAsset);
    // From the given snapshot, or the counter's current one.
    void updateUi(std::optional<RewardSnapshot> snapshot = std::nullopt);
    void onClickButtonClaim();

    const std::shared_ptr<QuestAsset>& questAsset() const { return questAsset_; }
    bool isClaimed() const { return isClaimed_; }
    bool isReadyClaim() const { return isReadyClaim_; }

private:
    std::shared_ptr<QuestAsset> questAsset_;
    bool isClaimed_ = false;
    bool isReadyClaim_ = false;
};

}  // namespace Quorin
