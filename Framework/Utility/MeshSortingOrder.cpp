/*
 * Looks up the object's mesh renderer once at creation, then reapplies the layer name and order.
 */
#include "Framework/Utility/MeshSortingOrder.h"

#include "Engine/SceneObject.h"

namespace Quorin {

void MeshSortingOrder::onCreate() {
    meshRenderer_ = owner()->getComponent<engine::MeshRenderer>();
    apply();
}

void MeshSortingOrder::apply() {
    engine::MeshRenderer* r = meshRenderer_.get();
    // Null until onCreate has run, and when the object has no mesh renderer.
    if (!r) return;
    if (r->sortingLayerName() != layerName) r->setSortingLayerName(layerName);
    r->setSortingOrder(order);
}

}  // namespace Quorin
