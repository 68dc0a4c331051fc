#include "Engine/CanvasGroup.h"

#include "Engine/SceneObject.h"

namespace engine {

float CanvasGroup::effectiveAlpha(const SceneObject& o) {
    float a = 1;
    for (const SceneObject* p = &o; p; p = p->parent())
        for (CanvasGroup* g : p->getComponents<CanvasGroup>())
            if (g->enabled()) a *= g->alpha;
    return a;
}

bool CanvasGroup::allowsTouches(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        for (CanvasGroup* g : p->getComponents<CanvasGroup>())
            if (g->enabled() && !g->blocksTouches) return false;
    return true;
}

bool CanvasGroup::allowsInteraction(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        for (CanvasGroup* g : p->getComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

}  // namespace engine
