#pragma once

#include <optional>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Vector.h"

namespace Quorin {

// An item that TransitionHelper can fly. Its hop moves `jumpLayer`, so the item's own position
// follows the straight path while the picture rises and falls.
class ItemCurveTransition : public engine::Component {
public:
    // The item's first child; the hop moves its local y, which rests at 0.
    engine::Handle<engine::SceneObject> jumpLayer;
    // The first child of jumpLayer: the icon's picture (content only).
    engine::Handle<engine::SceneObject> iconLayer;

    // The two layers as they are set up by default: the first child and its first child. Leaves a
    // layer that is already set alone.
    void assignDefaultLayers();

    // The local scale the item had when it came to life; a pooled icon's start scale is taken from
    // it, so a reused icon does not grow or shrink flight after flight.
    // Before creation, the current scale.
    engine::Vector3 restScale() const { return restScale_ ? *restScale_ : owner()->localScale(); }

protected:
    void onCreate() override;

private:
    std::optional<engine::Vector3> restScale_;
};

}  // namespace Quorin
