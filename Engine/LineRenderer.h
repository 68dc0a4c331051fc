#pragma once

#include <vector>

#include "Engine/Color.h"
#include "Engine/Renderer.h"
#include "Engine/Vector.h"

namespace engine {

// A strip through its points, its width going linearly from startWidth at the first point to
// endWidth at the last. Points are world positions with useWorldSpace, else local to the object.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> points;
    float startWidth = 1;
    float endWidth = 1;
    Color color = Color::white();
    bool useWorldSpace = true;

    // Point `index` in world space; the object's position when the index is out of range.
    Vector3 worldPoint(std::size_t index) const;
    // Width at a fraction of the point list (0 the first point, 1 the last), clamped.
    float widthAt(float fraction) const;
};

}  // namespace engine
