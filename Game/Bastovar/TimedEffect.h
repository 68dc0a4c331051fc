#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "AssetData/Vocabulary/EnumNames.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/TimedActivation.h"

namespace Quorin {

// A set of timed effects keyed by an enumeration whose values run 0, 1, ... without gaps: one
// activation per value, created on first use, on the battle clock that GameSession hands out
// (BattleClock).
//
// Stacking: applyEffect keeps a running effect unless the new one ends strictly later, and then
// takes the new strength whatever it is (the end time alone decides); a strength ≤ 0 is refused.
// applyEffectStackedValue adds the strengths and takes the new end time. Either way the owner's
// onChanged runs afterwards with the published state, also when the apply was refused.
//
// Time: effects end only in onGameFrame, at the first step whose battle time is past their end,
// so nothing expires while the owner is not stepped (a paused battle steps nobody). The owner is
// told of the end (onChanged) inside that step.
//
// Each activation's callbacks point at this set, so it cannot be copied or moved; an owner that
// needs a fresh set makes a new one in place. Applying to a type seen before allocates nothing.
// The battle clock as GameSession hands it out, read at each call; kept out of the template so
// that this header does not pull in the session.
struct BattleClock {
    static float timeWithOffset(float offset);
    static TimedActivation makeActivation();
};

template <NamedEnum T>
class TimedEffect {
    static constexpr bool numberedFromZero() {
        for (std::size_t i = 0; i < enumCount<T>(); ++i)
            if (toNumber(enumEntries<T>()[i].value) != static_cast<std::int32_t>(i)) return false;
        return true;
    }
    static_assert(numberedFromZero(), "effect keys must be numbered 0, 1, ... in their table");

public:
    static constexpr std::size_t kCount = enumCount<T>();
    static_assert(kCount <= 32, "one bit per key in the running set");
    using OnChanged = std::function<void(T)>;

    explicit TimedEffect(OnChanged onChanged) : onChanged_(std::move(onChanged)) {}
    TimedEffect(const TimedEffect&) = delete;
    TimedEffect& operator=(const TimedEffect&) = delete;

    // A visual shown while the effect of that type is active; none by default.
    void setEffectObject(T type, engine::Handle<engine::SceneObject> object) {
        if (const auto i = index(type)) mapEffectObject_[*i] = std::move(object);
    }

    // Validated-longer, ending `duration` seconds of battle time from now.
    void applyEffect(T type, float value, float duration) {
        const auto i = index(type);
        if (!i) return;
        noteRunning(*i, activation(*i).activateSkillValidatedLonger(value, BattleClock::timeWithOffset(duration)));
        refresh(*i);
    }

    // Stacked value, ending `duration` seconds of battle time from now.
    void applyEffectStackedValue(T type, float value, float duration) {
        const auto i = index(type);
        if (!i) return;
        noteRunning(*i, activation(*i).activateSkillStackedValue(value, BattleClock::timeWithOffset(duration)));
        refresh(*i);
    }

    // 0 for a type never used.
    float getEffectValue(T type) const {
        const auto i = index(type);
        return i && mapActivation_[*i] ? mapActivation_[*i]->value : 0.f;
    }
    int getEffectLayerStacked(T type) const {
        const auto i = index(type);
        return i && mapActivation_[*i] ? mapActivation_[*i]->layerStacked() : 0;
    }
    // The published state: what the owner was last told.
    bool isEffectActivating(T type) const {
        const auto i = index(type);
        return i && mapActive_[*i];
    }

    // One step of the battle clock: ends what is past its end time. A step only ends effects (no
    // cooldown is ever set here), so only the running ones whose end has passed are stepped, known
    // from the copies of their end times; the set is read afresh at each key, as an end's callback
    // may apply another effect.
    void onGameFrame() {
        if (!running_) return;
        for (std::size_t i = 0; i < kCount; ++i) {
            if (!(running_ >> i & 1u)) continue;
            const float end = runningEnd_[i];
            if (!(end > 0 && BattleClock::timeWithOffset(0) > end)) continue;
            mapActivation_[i]->onFrame();
            if (mapActivation_[i] && mapActivation_[i]->isActivating())
                runningEnd_[i] = mapActivation_[i]->endTime;
            else
                running_ &= ~(1u << i);
        }
    }

    // Clears every effect without the activations' callbacks, then publishes every type as off
    // (telling the owner of each) and forgets the activations.
    void resetSkillEffect() {
        for (auto& a : mapActivation_)
            if (a) a->reset();
        for (std::size_t i = 0; i < kCount; ++i) {
            refresh(i);
            showVisual(i, false);
        }
        for (auto& a : mapActivation_) a.reset();
        running_ = 0;
    }

private:
    static std::optional<std::size_t> index(T type) {
        const auto n = toNumber(type);
        if (n < 0 || static_cast<std::size_t>(n) >= kCount) return std::nullopt;
        return static_cast<std::size_t>(n);
    }

    TimedActivation& activation(std::size_t i) {
        auto& slot = mapActivation_[i];
        if (!slot) {
            slot.emplace(BattleClock::makeActivation());
            slot->setEnabled(true);
            slot->setOnActivateCallback([this, i] { showVisual(i, true); });
            slot->setOnDeactivateCallback([this, i] {
                showVisual(i, false);
                refresh(i);
            });
        }
        return *slot;
    }

    void noteRunning(std::size_t i, const TimedActivation& a) {
        if (!a.isActivating()) return;
        running_ |= 1u << i;
        runningEnd_[i] = a.endTime;
    }

    void refresh(std::size_t i) {
        mapActive_[i] = mapActivation_[i] && mapActivation_[i]->isActivating();
        if (onChanged_) onChanged_(static_cast<T>(i));
    }

    void showVisual(std::size_t i, bool shown) {
        if (engine::SceneObject* o = mapEffectObject_[i].get()) o->setActive(shown);
    }

    OnChanged onChanged_;
    std::array<std::optional<TimedActivation>, kCount> mapActivation_{};
    std::array<bool, kCount> mapActive_{};
    std::array<engine::Handle<engine::SceneObject>, kCount> mapEffectObject_{};
    // Bit i: activation i has a strength, ending at runningEnd_[i] (its end time as last set).
    // Last, beside an optional holder's flag that the step reads first.
    std::array<float, kCount> runningEnd_{};
    std::uint32_t running_ = 0;
};

}  // namespace Quorin
