#pragma once

#include <cstdint>

#include "Engine/Component.h"

namespace engine {

class SceneObject;

// A group's interactable flag: reads as a bool; every write counts as a change of the groups.
class CanvasGroupFlag {
public:
    CanvasGroupFlag(bool value) : value_(value) {}  // NOLINT: a plain bool field to its users
    CanvasGroupFlag(const CanvasGroupFlag& o) : value_(o.value_) {}
    CanvasGroupFlag& operator=(bool value);
    CanvasGroupFlag& operator=(const CanvasGroupFlag& o) { return *this = o.value_; }
    operator bool() const { return value_; }

private:
    bool value_;
};

// Settings for a whole subtree: every enabled group on an object or above it applies to the
// object. Alphas multiply down the tree; one group that does not block touches makes the visuals
// below it no touch targets (touches pass through to what lies under them); one group that is not
// interactable makes the buttons, toggles and sliders below it not interactable.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    CanvasGroupFlag interactable = true;
    bool blocksTouches = true;

    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& o) = default;
    ~CanvasGroup() override;

    // The product of the alphas of the enabled groups on `o` and above it.
    static float effectiveAlpha(const SceneObject& o);
    static bool allowsTouches(const SceneObject& o);
    static bool allowsInteraction(const SceneObject& o);

    // Rule: allowsInteraction can change only when this count moves (a flag written, a group
    // switched on, off or destroyed, an object moved in the tree), so users may keep its answer.
    static std::uint64_t changes() { return changes_; }
    static void changed() { ++changes_; }

protected:
    void onEnable() override { changed(); }
    void onDisable() override { changed(); }

private:
    static inline std::uint64_t changes_ = 1;
};

}  // namespace engine
