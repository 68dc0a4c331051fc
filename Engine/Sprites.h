#pragma once

#include <optional>
#include <string>

#include "Engine/Vector.h"

namespace engine {

// What is known of the sprite resources that images and sprite renderers name: their native size
// in pixels. The host (or a test) defines them; a name never defined has no size. Like template
// registrations, definitions survive Runtime::reset.
class Sprites {
public:
    // A size with a side that is not positive (or not a number) is refused and logged.
    static void define(const std::string& name, Vector2 nativeSize);
    static std::optional<Vector2> nativeSize(const std::string& name);
    static void clear();
};

}  // namespace engine
