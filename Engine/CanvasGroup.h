#pragma once

#include "Engine/Component.h"

namespace engine {

class SceneObject;

// Settings for a whole subtree: every enabled group on an object or above it applies to the
// object. Alphas multiply down the tree; one group that does not block touches makes the visuals
// below it no touch targets (touches pass through to what lies under them); one group that is not
// interactable makes the buttons, toggles and sliders below it not interactable.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;

    // The product of the alphas of the enabled groups on `o` and above it.
    static float effectiveAlpha(const SceneObject& o);
    static bool allowsTouches(const SceneObject& o);
    static bool allowsInteraction(const SceneObject& o);
};

}  // namespace engine
