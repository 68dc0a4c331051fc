#pragma once

#include <string>

#include "Engine/Color.h"
#include "Engine/Renderer.h"
#include "Engine/Vector.h"

namespace engine {

// Simple draws the sprite at its native size under the transform; Sliced draws it at `size`, its
// borders kept and its middle stretched (bars and frames that change length).
enum class SpriteDrawMode { Simple, Sliced };

// A picture drawn at its object's transform, named by its sprite resource path.
class SpriteRenderer : public Renderer {
public:
    std::string sprite;  // empty: nothing is drawn
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};  // world units; drawn in Sliced mode
};

}  // namespace engine
