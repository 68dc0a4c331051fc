#pragma once

#include "Engine/Color.h"

namespace engine {

// Four corner colours of a text's glyphs, blended across each glyph by whatever draws it.
struct VertexGradient {
    Color topLeft = Color::white();
    Color topRight = Color::white();
    Color bottomLeft = Color::white();
    Color bottomRight = Color::white();
    constexpr bool operator==(const VertexGradient&) const = default;
};

}  // namespace engine
