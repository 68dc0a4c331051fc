#include "Popup/ILvPackageReward.h"

#include "Engine/Saturate.h"
#include "Engine/Tweens.h"
#include "Engine/Vector.h"
#include "Game/PrefabCatalog.h"

namespace Quorin {

using engine::Vector3;

void ILvPackageReward::setData(const PackageItem& packageReward) {
    packageReward_ = packageReward;
    if (rewardIcon_) engine::SceneObject::destroy(rewardIcon_->owner());
    rewardIcon_ = {};
    if (engine::Handle<ItemResource> original = PrefabCatalog::getPrefabItemResource(packageReward.rewardType)) {
        ItemResource* icon = engine::SceneObject::instantiate(*original, iconHolder ? iconHolder.get() : owner());
        icon->alwaysAlignCenter = true;
        icon->setData(packageReward);
        icon->setAmount(packageReward.amount);
        rewardIcon_ = icon;
    }
    playPopIn();
}

void ILvPackageReward::onClaimOnceMore() {
    if (rewardIcon_) rewardIcon_->setAmount(engine::saturatingCast<int>(2.0 * packageReward_.amount));
    playPopIn();
}

void ILvPackageReward::playPopIn() {
    engine::SceneObject* o = owner();
    o->setLocalScale(Vector3::one() * kPopInScale);
    engine::Tweens::kill(o);
    engine::Handle<engine::SceneObject> h(o);
    engine::Tweens::to([h] { return h ? h->localScale() : Vector3::one(); },
                       [h](Vector3 s) {
                           if (h) h->setLocalScale(s);
                       },
                       Vector3::one(), kPopInSeconds)
        .setTarget(o)
        .setLink(o);
}

}  // namespace Quorin
