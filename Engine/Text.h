#pragma once

#include <string>

#include "Engine/VertexGradient.h"
#include "Engine/Visual.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text label on a canvas. The text is kept exactly as written, markup tags included; laying it
// out and reading the tags belong to whatever draws it. A text too long for its rectangle is drawn
// smaller, down to minFontScale of its size, and what still does not fit ends in an ellipsis
// (TextLayout).
class Text : public Visual {
public:
    std::string text;
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::TopLeft;
    // When enabled, the glyphs take the gradient (times colour) instead of the plain colour.
    VertexGradient colorGradient;
    bool enableVertexGradient = false;
    float minFontScale = 0.6f;
};

}  // namespace engine
