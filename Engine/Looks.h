#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Color.h"
#include "Engine/Json.h"
#include "Engine/Vector.h"

namespace engine {

enum class LookShape { Rect, Circle, Diamond, Triangle, Hexagon };
std::optional<LookShape> lookShapeFromName(std::string_view name);

// How a sprite, mesh or template that has no art is drawn: a shape in a colour, an optional
// outline, a size for world objects whose sprite has none, and whether its name is written on it.
struct Look {
    std::string prefix;
    LookShape shape = LookShape::Rect;
    Color color = Color::white();
    std::optional<Color> outline;
    Vector2 size{1, 1};  // world units
};

// The table of looks, keyed by name prefix: a name takes the look of the longest prefix that
// starts either the whole name or its last "/" part. In a prefix "#" stands for any digit, and a
// final "$" asks for the whole name ("enemies/1##$" is "enemies/100" to "enemies/199"). Read strictly from content (see
// content/README.md); a name no prefix matches draws as the fallback look.
class Looks {
public:
    // Replaces the table with the file's. A broken file leaves the table as it was and reports
    // every problem with the file and the place.
    static bool load(const std::string& contentPath, std::vector<JsonError>& errors);
    static bool loadText(std::string_view text, const std::string& fileLabel, std::vector<JsonError>& errors);
    static const Look& of(const std::string& name);
    static const Look& fallback();
    static void clear();

private:
    static const Look* find(const std::string& name);
    static bool matches(std::string_view key, std::string_view name);
    static inline std::vector<Look> looks_;
    static inline std::unordered_map<std::string, const Look*> memo_;
};

// "#RRGGBB" or "#RRGGBBAA"; none for anything else.
std::optional<Color> parseHexColor(std::string_view text);

}  // namespace engine
