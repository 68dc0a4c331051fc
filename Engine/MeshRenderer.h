#pragma once

#include <string>

#include "Engine/Renderer.h"

namespace engine {

// A mesh drawn at its object's transform, named by its mesh resource path.
class MeshRenderer : public Renderer {
public:
    std::string mesh;  // empty: nothing is drawn
};

}  // namespace engine
