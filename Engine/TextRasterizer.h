#pragma once

#include <string>

#include "Engine/PixelCanvas.h"
#include "Engine/TextLayout.h"

namespace engine {

// Turns plain text into coverage masks; the window's font backend implements it. Without one the
// scene drawer leaves text out.
class TextRasterizer : public TextMeasure {
public:
    // One line of text (UTF-8, no line breaks) at a font size in pixels; none when it cannot. The
    // mask stays valid until the next call.
    virtual const AlphaMask* renderLine(const std::string& text, int pixelSize) = 0;
};

}  // namespace engine
