/*
 * Recomputes the object's y, and for Fill its height, from the parent's current height, measuring
 * from the parent's centre to the object's pivot.
 */
#include "Framework/Ui/UiEdgeAnchor.h"

#include <algorithm>

#include "Engine/SceneObject.h"

namespace Quorin {

void UiEdgeAnchor::apply() {
    engine::SceneObject* o = owner();
    const engine::SceneObject* parent = o->parent();
    if (!parent) return;
    const float half = parent->rectSize().y / 2;
    engine::RectData& rect = o->rect();
    const float height = rect.size.y;
    const float pivot = rect.pivot.y;
    float y = o->anchoredPosition().y;
    switch (edge) {
        case Edge::Top: y = half - inset - height * (1 - pivot); break;
        case Edge::Bottom: y = -half + inset + height * pivot; break;
        case Edge::Fill:
            // Parent 1000 high, insets 100 and 50, pivot 0.5: height 850, y = -500 + 50 + 425 =
            // -25. Insets larger than the parent give height 0.
            rect.size.y = std::max(0.0f, 2 * half - inset - insetBottom);
            y = -half + insetBottom + rect.size.y * pivot;
            break;
    }
    o->setAnchoredPosition({o->anchoredPosition().x, y});
}

}  // namespace Quorin
