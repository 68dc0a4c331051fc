#pragma once

#include <string>

#include "Engine/Vector.h"

namespace engine {

// A renderer's own material instance: the material resource it was made from, where its main
// texture sits (offset and tiling) and the render queue it is drawn in. Changing one renderer's
// instance leaves every other renderer alone.
struct Material {
    static constexpr int kQueueFromShader = -1;  // the material's shader decides

    std::string name;
    Vector2 textureOffset{0, 0};
    Vector2 textureScale{1, 1};
    int renderQueue = kQueueFromShader;
};

}  // namespace engine
