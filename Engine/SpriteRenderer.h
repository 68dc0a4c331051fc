#pragma once

#include <string>

#include "Engine/Color.h"
#include "Engine/Renderer.h"

namespace engine {

// A picture drawn at its object's transform, named by its sprite resource path.
class SpriteRenderer : public Renderer {
public:
    std::string sprite;  // empty: nothing is drawn
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
