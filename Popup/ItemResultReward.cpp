/*
 * Rebuilds the chip's icon and replays its pop-in whenever setData runs.
 */
#include "Popup/ItemResultReward.h"

#include "Popup/ILvPackageReward.h"

namespace Quorin {

void ItemResultReward::setData(const PackageItem& reward) {
    reward_ = reward;
    if (itemResource_) engine::SceneObject::destroy(itemResource_->owner());
    // Without an iconHolder the icon goes under the chip itself.
    itemResource_ = ILvPackageReward::createRewardIcon(reward, iconHolder ? iconHolder.get() : owner());
    ILvPackageReward::popIn(owner(), kPopInScale, kPopInSeconds);
}

}  // namespace Quorin
