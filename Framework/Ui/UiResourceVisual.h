#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"
#include "Engine/Vector.h"
#include "Framework/Ui/TransitionHelper.h"
#include "Framework/Ui/UiResource.h"
#include "Framework/Utility/ObjectPooler.h"

namespace Quorin {

// A counter that income can fly into: icons from its pool fly to its icon point, and the
// counters of the kind redraw when the last one lands. A caller that grants an income updates
// the store without a refresh first, so every counter keeps the old amount during the flight.
template <typename T>
class UiResourceVisual : public UiResource<T> {
public:
    // Where the icons land (its world position when the flight starts); the counter's own object
    // when unset.
    engine::Handle<engine::SceneObject> iconPoint;
    // The flying icons, each carrying an ItemCurveTransition.
    engine::Handle<ObjectPooler> itemPooler;

    virtual const TransitionOption* getTransitionOption() { return &TransitionHelper::defaultOption(); }

    // Flies the option's icons (the counter's own option when null) from world position `fromPos`,
    // then refreshes every counter of the kind and runs `onComplete`. Without a pool nothing
    // happens at all, `onComplete` included. The flight ends without a refresh when the pool goes
    // first (a scene change): the counters go with it.
    void tweenValueVisually(engine::Vector3 fromPos, const TransitionOption* transitionOption = nullptr,
                            std::function<void()> onComplete = {}) {
        ObjectPooler* pooler = itemPooler.get();
        if (!pooler) return;
        const engine::SceneObject* landing = iconPoint ? iconPoint.get() : this->owner();
        const TransitionOption* option = transitionOption ? transitionOption : getTransitionOption();
        TransitionHelper::doTransition(pooler, fromPos, landing->position(), option, [onComplete] {
            T::refreshAll();
            if (onComplete) onComplete();
        });
    }

    // Counts the label up over `duration` game seconds from the amount less `amount` to the
    // amount, then refreshes every counter of the kind and runs `onComplete`. A game-time tween
    // linked to the counter's object: it dies with it, without the completion.
    void tweenValueSilently(int amount, float duration, std::function<void()> onComplete = {}) {
        const int to = this->getValue();
        // Held to the int range: a huge amount starts the count at the lowest amount, not at garbage.
        const std::int64_t start = std::clamp<std::int64_t>(std::int64_t{to} - amount, std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max());
        auto shown = std::make_shared<int>(static_cast<int>(start));
        const engine::Handle<T> self(static_cast<T*>(this));
        engine::Tweens::to([shown] { return *shown; }, [shown](int v) { *shown = v; }, to, duration)
            .setLink(this->owner())
            .onUpdate([self, shown] {
                if (T* counter = self.get())
                    if (engine::Text* label = counter->textValue.get()) label->text = counter->formatAmount(*shown);
            })
            .onComplete([onComplete] {
                T::refreshAll();
                if (onComplete) onComplete();
            });
    }
};

}  // namespace Quorin
