#include "Framework/Utility/MeshSortingOrder.h"

#include "Engine/SceneObject.h"

namespace Quorin {

void MeshSortingOrder::onCreate() {
    meshRenderer_ = owner()->getComponent<engine::MeshRenderer>();
    apply();
}

void MeshSortingOrder::apply() {
    engine::MeshRenderer* r = meshRenderer_.get();
    if (!r) return;
    if (r->sortingLayerName != layerName) r->sortingLayerName = layerName;
    if (r->sortingOrder != order) r->sortingOrder = order;
}

}  // namespace Quorin
