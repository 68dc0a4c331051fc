/*
 * Looks up the renderer at creation, then runs one shared step at creation, validation and every
 * frame, writing the layer name only when it differs.
 */
#include "Framework/Utility/RendererSortingOrder.h"

#include "Engine/SceneObject.h"

namespace Quorin {

void RendererSortingOrder::onCreate() {
    renderer_ = owner()->getComponent<engine::Renderer>();
    apply();
}

void RendererSortingOrder::apply() {
    engine::Renderer* r = renderer_.get();
    if (!updateEveryFrame || !r) return;
    if (!layerName.empty() && r->sortingLayerName() != layerName) r->setSortingLayerName(layerName);
    r->setSortingOrder(order);
}

}  // namespace Quorin
