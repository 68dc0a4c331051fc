/*
 * Shows one reward as an icon built from the catalog's template for its type, and pops the chip
 * in. The icon and pop-in helpers are static so that other chips can use them without an instance.
 */
#include "Popup/ILvPackageReward.h"

#include "Engine/Saturate.h"
#include "Engine/Tweens.h"
#include "Engine/Vector.h"
#include "Game/PrefabCatalog.h"

namespace Quorin {

using engine::Vector3;

void ILvPackageReward::setData(const PackageItem& packageReward) {
    packageReward_ = packageReward;
    // A chip can be filled again: the old icon's object goes first, so two icons never share the
    // holder.
    if (rewardIcon_) engine::SceneObject::destroy(rewardIcon_->owner());
    rewardIcon_ = {};
    // Without a holder the icon is created under the chip itself.
    rewardIcon_ = createRewardIcon(packageReward, iconHolder ? iconHolder.get() : owner());
    playPopIn();
}

ItemResource* ILvPackageReward::createRewardIcon(const PackageItem& reward, engine::SceneObject* parent) {
    engine::Handle<ItemResource> original = PrefabCatalog::getPrefabItemResource(reward.rewardType);
    if (!original) return nullptr;
    ItemResource* icon = engine::SceneObject::instantiate(*original, parent);
    icon->alwaysAlignCenter = true;
    icon->setData(reward);
    icon->setAmount(reward.amount);
    return icon;
}

void ILvPackageReward::onClaimOnceMore() {
    // Doubling in floating point avoids integer overflow before the cast: 1,500,000,000 doubled is
    // 3,000,000,000, which is cut to 2,147,483,647.
    if (rewardIcon_) rewardIcon_->setAmount(engine::saturatingCast<int>(2.0 * packageReward_.amount));
    playPopIn();
}

void ILvPackageReward::playPopIn() { popIn(owner(), kPopInScale, kPopInSeconds); }

void ILvPackageReward::popIn(engine::SceneObject* o, float fromScale, float seconds) {
    o->setLocalScale(Vector3::one() * fromScale);
    // Ends a pop-in still running on this object, so two tweens don't both write its scale.
    engine::Tweens::kill(o);
    // The tween's callbacks hold a handle, not the raw pointer, so they do nothing to an object
    // destroyed midway.
    engine::Handle<engine::SceneObject> h(o);
    engine::Tweens::to([h] { return h ? h->localScale() : Vector3::one(); },
                       [h](Vector3 s) {
                           if (h) h->setLocalScale(s);
                       },
                       Vector3::one(), seconds)
        .setTarget(o)
        .setLink(o);
}

}  // namespace Quorin
