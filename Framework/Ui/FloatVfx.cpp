/*
 * Puts an effect near a point, shows it and lifts it with a single tween, whose completion hides
 * the object again.
 */
#include "Framework/Ui/FloatVfx.h"

#include "Engine/Ease.h"
#include "Engine/Random.h"
#include "Engine/RandomStream.h"
#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"

namespace Quorin {

void FloatVfx::show(engine::Vector3 position) {
    engine::SceneObject* o = owner();
    if (!o) return;
    // A rise left over from an earlier show would keep writing y and hide the object in the middle
    // of the new one.
    engine::Tweens::kill(this);
    auto draw = [this](float min, float max) {
        return randomStream ? randomStream->range(min, max) : engine::Random::range(min, max);
    };
    // Two draws per show, x before y; swapping them changes the places a given stream yields.
    const float dx = draw(-kSpreadX, kSpreadX);
    const float dy = draw(-kSpreadY, kSpreadY);
    o->setLocalPosition({position.x + dx, position.y + dy, position.z});
    o->setActive(true);
    // Linked to `o`, the tween ends once it is removed: a plain pointer fits in the callbacks
    // without a heap block.
    engine::Tweens::to([o] { return o->localPosition().y; },
                       [o](float y) {
                           engine::Vector3 p = o->localPosition();
                           p.y = y;
                           o->setLocalPosition(p);
                       },
                       rangeY, kRiseSeconds)
        .setRelative()
        .setEase(engine::Ease::Linear)
        .setTarget(this)
        .setLink(o)
        .onComplete([o] { o->setActive(false); });
    // Runs as soon as the rise is set up, not when it has finished.
    onShown();
}

}  // namespace Quorin
