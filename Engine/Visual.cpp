/*
 * Multiplies a visual's colour, tint and fades into the colour to draw.
 */
#include "Engine/Visual.h"

#include "Engine/CanvasGroup.h"
#include "Engine/SceneObject.h"

namespace engine {

Color Visual::displayColor() const {
    Color c{color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
    c.a *= alphaMultiplier;
    // A visual without an owner skips the group fade.
    if (owner()) c.a *= CanvasGroup::effectiveAlpha(*owner());
    return c;
}

}  // namespace engine
