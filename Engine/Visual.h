#pragma once

#include "Engine/Color.h"
#include "Engine/Component.h"

namespace engine {

// Base of the UI components that draw: a colour, a touch-target flag and an opacity multiplier.
// The drawn colour is colour × tint, with its alpha further multiplied by alphaMultiplier and by
// the alphas of the canvas groups above (displayColor). A visual under no canvas is not drawn and
// never receives touches.
class Visual : public Component {
public:
    Color color = Color::white();
    // Whether the visual is a touch target: it takes pointer events and blocks what lies below.
    bool raycastTarget = true;
    // Fades the visual without touching colour's own alpha.
    float alphaMultiplier = 1;

    // The state tint a button sets on its target (white when untinted); kept apart from colour so
    // the authored colour survives state changes.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }

    Color displayColor() const;

private:
    Color tint_ = Color::white();
};

}  // namespace engine
