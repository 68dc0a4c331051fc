/*
 * Keeps a process-wide registry of sprite sizes by name, created on first use; defining a name
 * again replaces its size.
 */
#include "Engine/Sprites.h"

#include <unordered_map>

#include "Engine/Log.h"

namespace engine {

namespace {

std::unordered_map<std::string, Vector2>& sizes() {
    static std::unordered_map<std::string, Vector2> s;
    return s;
}

}  // namespace

void Sprites::define(const std::string& name, Vector2 nativeSize) {
    // Written as negations so NaN is refused too; a refused call leaves any earlier size in place.
    if (!(nativeSize.x > 0) || !(nativeSize.y > 0)) {
        Log::error("Sprites", "'" + name + "' needs a positive size; refused");
        return;
    }
    sizes()[name] = nativeSize;
}

std::optional<Vector2> Sprites::nativeSize(const std::string& name) {
    auto it = sizes().find(name);
    if (it == sizes().end()) return std::nullopt;
    return it->second;
}

void Sprites::clear() { sizes().clear(); }

}  // namespace engine
