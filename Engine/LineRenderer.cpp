#include "Engine/LineRenderer.h"

#include <algorithm>

#include "Engine/SceneObject.h"

namespace engine {

Vector3 LineRenderer::worldPoint(std::size_t index) const {
    SceneObject* o = owner();
    if (index >= points.size()) return o ? o->position() : Vector3{};
    if (useWorldSpace || !o) return points[index];
    return o->transformPoint(points[index]);
}

float LineRenderer::widthAt(float fraction) const {
    if (!(fraction > 0)) fraction = 0;  // NaN too
    return startWidth + (endWidth - startWidth) * std::min(fraction, 1.0f);
}

}  // namespace engine
