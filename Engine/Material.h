#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Color.h"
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

    // Named colour properties (a tint, say); a name never set reads as white. Setting a name
    // already set allocates nothing.
    void setColor(std::string_view property, Color c) {
        for (auto& [n, v] : colors_)
            if (n == property) {
                v = c;
                return;
            }
        colors_.emplace_back(std::string(property), c);
    }
    Color color(std::string_view property) const {
        for (const auto& [n, v] : colors_)
            if (n == property) return v;
        return Color::white();
    }
    bool hasColor(std::string_view property) const {
        for (const auto& [n, v] : colors_)
            if (n == property) return true;
        return false;
    }

private:
    std::vector<std::pair<std::string, Color>> colors_;
};

}  // namespace engine
