/*
 * Finds the layers of a flying item and records its scale at creation, before a flight can change
 * it.
 */
#include "Framework/Ui/ItemCurveTransition.h"

namespace Quorin {

void ItemCurveTransition::assignDefaultLayers() {
    engine::SceneObject* self = owner();
    if (!self) return;
    if (!jumpLayer && self->childCount() > 0) jumpLayer = self->child(0);
    // Relies on the line above having filled jumpLayer; a jumpLayer set by hand is searched too.
    if (!iconLayer && jumpLayer && jumpLayer->childCount() > 0) iconLayer = jumpLayer->child(0);
}

void ItemCurveTransition::onCreate() {
    assignDefaultLayers();
    restScale_ = owner()->localScale();
}

}  // namespace Quorin
