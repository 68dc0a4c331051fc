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
    engine::Tweens::kill(this);
    auto draw = [this](float min, float max) {
        return randomStream ? randomStream->range(min, max) : engine::Random::range(min, max);
    };
    const float dx = draw(-kSpreadX, kSpreadX);
    const float dy = draw(-kSpreadY, kSpreadY);
    o->setLocalPosition({position.x + dx, position.y + dy, position.z});
    o->setActive(true);
    engine::Handle<engine::SceneObject> h(o);
    engine::Tweens::to([h] { return h ? h->localPosition().y : 0.f; },
                       [h](float y) {
                           if (!h) return;
                           engine::Vector3 p = h->localPosition();
                           p.y = y;
                           h->setLocalPosition(p);
                       },
                       rangeY, kRiseSeconds)
        .setRelative()
        .setEase(engine::Ease::Linear)
        .setTarget(this)
        .setLink(o)
        .onComplete([h] {
            if (h) h->setActive(false);
        });
    onShown();
}

}  // namespace Quorin
