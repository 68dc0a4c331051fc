/*
 * Answers alpha, touch and interaction questions by walking from an object up through its parents,
 * and moves a shared count that tells holders of an interaction answer when to ask again.
 */
#include "Engine/CanvasGroup.h"

#include "Engine/SceneObject.h"

namespace engine {

// Alphas of 0.5 on the object and 0.5 on its parent give 0.25; without groups the result stays 1.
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

CanvasGroupFlag& CanvasGroupFlag::operator=(bool value) {
    value_ = value;
    CanvasGroup::changed();
    return *this;
}

// Destroying a group that refused interaction can free the controls below it, so kept answers must
// expire.
CanvasGroup::~CanvasGroup() { changed(); }

bool CanvasGroup::allowsInteraction(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        for (std::size_t i = 0; i < p->componentCount(); ++i) {
            const auto* g = dynamic_cast<const CanvasGroup*>(p->componentAt(i));
            if (g && g->enabled() && !g->interactable) return false;
        }
    return true;
}

}  // namespace engine
