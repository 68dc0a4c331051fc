#pragma once

#include <string>

#include "Engine/Visual.h"

namespace engine {

// How a filled image shows a part of its sprite; None draws the whole sprite.
enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A picture on a canvas: a sprite by name, drawn over the object's rectangle in the visual's colour.
class Image : public Visual {
public:
    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    // Keeps the sprite's aspect inside the rectangle instead of stretching it.
    bool preserveAspect = false;

    // The shown fraction for a filled image, kept in [0, 1]; not a number reads as 0.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace engine
