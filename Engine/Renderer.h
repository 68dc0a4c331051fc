#pragma once

#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Material.h"

namespace engine {

// The named sorting layers, drawn in list order (the first is furthest behind). "Default" is
// always present; an unknown layer name draws as "Default".
class SortingLayers {
public:
    static constexpr const char* kDefault = "Default";
    // Replaces the list; "Default" is put first when missing. Duplicates after the first are dropped.
    static void define(std::vector<std::string> names);
    static const std::vector<std::string>& names();
    static bool exists(const std::string& name);
    // Draw rank of a layer; unknown names rank as "Default".
    static int indexOf(const std::string& name);
    static void reset();  // back to "Default" alone
};

// Gives the renderers of its object and of every object below it one place in the draw order:
// they sort against other renderers by the group's layer and order, and among themselves by their
// own.
class SortingGroup : public Component {
public:
    std::string sortingLayerName = SortingLayers::kDefault;
    int sortingOrder = 0;
};

// Where a renderer draws: lower keys are drawn first (further behind). Outside any sorting group
// the inner pair equals the outer pair.
struct SortKey {
    int layer = 0;
    int order = 0;
    int innerLayer = 0;
    int innerOrder = 0;
    auto operator<=>(const SortKey&) const = default;
};

// Base of every component that a window would draw. Holds only ordering data and its material
// instance; a disabled renderer, or one on an inactive object, is not drawn.
class Renderer : public Component {
public:
    std::string sortingLayerName = SortingLayers::kDefault;
    int sortingOrder = 0;
    Material material;

    // Resolved through the nearest sorting group on this object or above it (inactive ones too).
    SortKey sortKey() const;
    bool isVisible() const { return isActiveAndEnabled(); }
    static bool drawsBefore(const Renderer& a, const Renderer& b) { return a.sortKey() < b.sortKey(); }
};

}  // namespace engine
