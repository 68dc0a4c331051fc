#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"

namespace Quorin {

// One star of the rating prompt: a lit and an unlit look.
class RatingStar : public engine::Component {
public:
    engine::Handle<engine::SceneObject> positive;
    engine::Handle<engine::SceneObject> negative;
    // The unlit look stays under the lit one.
    bool keepNegativeOnActive = false;

    void setActive(bool isActive);
    bool isActive() const;
};

}  // namespace Quorin
