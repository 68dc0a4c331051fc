#include "Framework/Ui/UiEdgeAnchor.h"

#include "Engine/SceneObject.h"

namespace Quorin {

void UiEdgeAnchor::apply() {
    engine::SceneObject* o = owner();
    const engine::SceneObject* parent = o ? o->parent() : nullptr;
    if (!parent) return;
    // The parent's local origin sits at its pivot.
    const engine::Vector2 size = parent->rectSize();
    const engine::Vector2 pivot = parent->rect().pivot;
    const engine::Vector2 at{(anchor.x - pivot.x) * size.x + offset.x, (anchor.y - pivot.y) * size.y + offset.y};
    if (o->anchoredPosition() != at) o->setAnchoredPosition(at);
}

}  // namespace Quorin
