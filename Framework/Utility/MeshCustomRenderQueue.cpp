/*
 * Writes a chosen render queue to a mesh renderer's material, doing nothing while no renderer is
 * set.
 */
#include "Framework/Utility/MeshCustomRenderQueue.h"

#include "Engine/SceneObject.h"

namespace Quorin {

void MeshCustomRenderQueue::apply() {
    if (meshRenderer) meshRenderer->material.renderQueue = renderQueue;
}

void MeshCustomRenderQueue::resetReferences() {
    meshRenderer = owner() ? owner()->getComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace Quorin
