#pragma once

#include "AssetData/Vocabulary/PackageItem.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/ItemResource.h"

namespace Quorin {

// One reward chip: the reward icon of the line's type (the catalog's ItemResources/<RewardType>
// template) created under iconHolder with the line's amount, popping in from 1.4 times its size.
class ILvPackageReward : public engine::Component {
public:
    static constexpr float kPopInScale = 1.4f;
    static constexpr float kPopInSeconds = 0.4f;

    engine::Handle<engine::SceneObject> iconHolder;

    const PackageItem& packageReward() const { return packageReward_; }
    ItemResource* rewardIcon() const { return rewardIcon_.get(); }

    // Without an icon template for the type the chip shows no icon (logged by the catalog).
    void setData(const PackageItem& packageReward);
    // The icon shows twice the line's amount and pops in again; the line itself is unchanged.
    void onClaimOnceMore();
    // Tween bound to the chip's object.
    void playPopIn();

    // Shared with the other reward chips: the type's icon made under `parent` showing the line's
    // amount centred (none without a template for the type), and a pop-in from `fromScale`.
    static ItemResource* createRewardIcon(const PackageItem& reward, engine::SceneObject* parent);
    static void popIn(engine::SceneObject* o, float fromScale, float seconds);

private:
    PackageItem packageReward_;
    engine::Handle<ItemResource> rewardIcon_;
};

}  // namespace Quorin
