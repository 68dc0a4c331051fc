/*
 * Turns each flight request into delayed starts, and each start into a move tween plus an optional
 * hop tween. The public overloads copy the option, call onStart, and share the copy and the
 * completion with the delayed calls. startPooledIcon and startSingleItem place and scale the item
 * when its start comes due, then arrange its clean-up after landing. Scene objects needed later
 * are kept as handles and looked up again before use.
 */
#include "Framework/Ui/TransitionHelper.h"

#include <cmath>
#include <memory>

#include "Engine/Object.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"
#include "Framework/Ui/ItemCurveTransition.h"
#include "Framework/Utility/ObjectPooler.h"
#include "Framework/Utility/SoundManager.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

using engine::Handle;
using engine::SceneObject;
using engine::Tweens;
using engine::Vector3;

namespace {

using Option = std::shared_ptr<const TransitionOption>;
using Completion = std::shared_ptr<const std::function<void()>>;

// A private copy lets delayed starts outlive the caller's struct, and later edits to defaultOption
// do not reach a flight already asked for. Null gives a plain TransitionOption, not defaultOption.
Option takeOption(const TransitionOption* given) {
    return std::make_shared<const TransitionOption>(given ? *given : TransitionOption{});
}

void runCompletion(const Completion& onComplete) {
    // A caller may pass no callback: the pointer is then set but the function inside is empty, so
    // both are tested.
    if (onComplete && *onComplete) (*onComplete)();
}

// The random turn and the hop, both only when the option hops. The hop rises to |height| and comes
// back over `duration`: two yoyo halves.
void turnAndHop(SceneObject& item, ItemCurveTransition* curve, const TransitionOption& option, float minFactor,
                engine::Ease hopEase) {
    if (option.jumpHeight == 0) return;
    item.setLocalAngle(engine::Random::range(0.0f, option.maxRandomAngle));
    // A jumpHeight of 250 with minFactor 0.4 gives a peak between 100 and 250, so the icons of a
    // burst hop differently. The absolute value makes a negative setting rise too.
    const float height = std::fabs(option.jumpHeight * engine::Random::range(minFactor, 1.0f));
    SceneObject* layer = curve ? curve->jumpLayer.get() : nullptr;
    if (!layer) return;
    const Handle<SceneObject> h(layer);
    Tweens::to([h] { return h ? h->localPosition().y : 0.0f; },
               [h](float y) {
                   if (!h) return;
                   Vector3 p = h->localPosition();
                   p.y = y;
                   h->setLocalPosition(p);
               },
               height, option.duration * 0.5f)
        .setEase(hopEase)
        .setLoops(2, engine::LoopType::Yoyo)
        .setLink(layer);
}

engine::TweenRef moveTo(SceneObject& item, Vector3 toPos, const TransitionOption& option) {
    const Handle<SceneObject> h(&item);
    // The tween reads its start value from the item, which is why callers place it at fromPos
    // first.
    return Tweens::to([h] { return h ? h->position() : Vector3{}; },
                      [h](Vector3 p) {
                          if (h) h->setPosition(p);
                      },
                      toPos, option.duration)
        .setEase(option.ease)
        .setLink(&item);
}

void startPooledIcon(const Handle<ObjectPooler>& pool, int index, Vector3 fromPos, Vector3 toPos, const Option& option,
                     const Completion& onComplete) {
    ObjectPooler* pooler = pool.get();
    // A pool on its way out takes its pending starts with it.
    if (!pooler || pooler->isDying()) return;
    // All icons share one duration, so the highest index, whose start is due last, stands for the
    // end of the burst.
    const bool last = index == option->spawnCount - 1;
    SceneObject* icon = pooler->pullObjectNSetPosition(fromPos, true);
    if (!icon) {
        if (last) runCompletion(onComplete);
        return;
    }
    ItemCurveTransition* curve = icon->getComponent<ItemCurveTransition>();
    // Multiplying the current scale could compound on a reused icon: a factor of 0.5 applied twice
    // gives 0.25. Only an icon without the component falls back to it.
    const Vector3 restScale = curve ? curve->restScale() : icon->localScale();
    icon->setLocalScale(restScale * option->scale);
    // Gets null when the icon carries no ItemCurveTransition, so the callback has to check.
    if (option->onItemStart) option->onItemStart(curve);
    turnAndHop(*icon, curve, *option, 0.4f, engine::Ease::OutQuart);
    const Handle<SceneObject> iconHandle(icon);
    const float despawnDelay = option->despawnDelay;
    moveTo(*icon, toPos, *option).onComplete([pool, iconHandle, despawnDelay, last, onComplete] {
        StringUtility::scheduledCallback(despawnDelay, [pool, iconHandle] {
            if (SceneObject* o = iconHandle.get()) ObjectPooler::returnToPool(pool, o);
        });
        if (last) runCompletion(onComplete);
    });
}

void startSingleItem(const Handle<ItemCurveTransition>& itemHandle, Vector3 fromPos, Vector3 toPos,
                     const Option& option, const Completion& onComplete) {
    ItemCurveTransition* curve = itemHandle.get();
    // The item is looked up again because it may be gone since the request; then nothing runs, not
    // even the completion.
    if (!curve || !curve->owner()) return;
    SceneObject* item = curve->owner();
    item->setPosition(fromPos);
    // Builds on the item's current scale: a kept item flown twice with scale 0.5 ends at a quarter
    // unless reset in between.
    item->setLocalScale(item->localScale() * option->scale);
    if (option->onItemStart) option->onItemStart(curve);
    turnAndHop(*item, curve, *option, 0.5f, engine::Ease::OutQuad);
    const Handle<SceneObject> itemObject(item);
    const float despawnDelay = option->despawnDelay;
    moveTo(*item, toPos, *option).onComplete([itemObject, despawnDelay, onComplete] {
        if (despawnDelay >= 0) {
            Tweens::delayedCall(despawnDelay, [itemObject] {
                if (SceneObject* o = itemObject.get()) SceneObject::destroy(o);
            }).setLink(itemObject);
        }
        runCompletion(onComplete);
    });
}

}  // namespace

TransitionOption& TransitionHelper::defaultOption() {
    static TransitionOption option = [] {
        TransitionOption o;
        o.scale = 1;
        o.spawnCount = 15;
        o.spawnInterval = 0;
        o.duration = 1.5f;
        o.jumpHeight = 250;
        o.despawnDelay = 0.05f;
        o.maxRandomAngle = 360;
        o.ease = engine::Ease::InQuad;
        // The sound manager of the moment, not the one present when this was built: that one may
        // be gone, or not yet made, and the sound would be lost for the rest of the run.
        o.onStart = [] {
            if (SoundManager* sound = SoundManager::instance()) sound->playResourceCollectFlying();
        };
        return o;
    }();
    return option;
}

void TransitionHelper::doTransition(ObjectPooler* itemPooler, Vector3 fromPos, Vector3 toPos,
                                    const TransitionOption* transitionOption, std::function<void()> onComplete) {
    const Option option = takeOption(transitionOption);
    // Comes before the checks below, so the callback runs even when there is no pool or no icon to
    // fly.
    if (option->onStart) option->onStart();
    if (option->spawnCount <= 0 || !itemPooler || !itemPooler->owner()) return;
    const Handle<ObjectPooler> pool(itemPooler);
    // Shared because every delayed start carries the callback, though only the last index runs it.
    const Completion completion = std::make_shared<const std::function<void()>>(std::move(onComplete));
    for (int i = 0; i < option->spawnCount; ++i) {
        // Start times count from now: with spawnInterval 0.05, icon 0 is due at 0 s and icon 3 at
        // 0.15 s. With 0, as defaultOption is built, all icons are due together.
        Tweens::delayedCall(
            option->spawnInterval * static_cast<float>(i),
            [pool, i, fromPos, toPos, option, completion] { startPooledIcon(pool, i, fromPos, toPos, option, completion); },
            true)
            .setLink(itemPooler->owner());
    }
}

void TransitionHelper::doTransition(ItemCurveTransition* item, Vector3 fromPos, Vector3 toPos,
                                    const TransitionOption* transitionOption, std::function<void()> onComplete) {
    const Option option = takeOption(transitionOption);
    if (option->onStart) option->onStart();
    if (!item || !item->owner()) return;
    const Handle<ItemCurveTransition> itemHandle(item);
    const Completion completion = std::make_shared<const std::function<void()>>(std::move(onComplete));
    Tweens::delayedCall(
        option->spawnInterval,
        [itemHandle, fromPos, toPos, option, completion] { startSingleItem(itemHandle, fromPos, toPos, option, completion); },
        true)
        .setLink(item->owner());
}

}  // namespace Quorin
