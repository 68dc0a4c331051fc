#pragma once

#include <functional>

#include "Engine/Component.h"
#include "Engine/Input.h"
#include "Engine/Object.h"

namespace engine {
class Image;
}

namespace Quorin {

// A touch catcher: runs onTouchDown on every pointer-down on its object (not only the first).
// The object needs a touch target (an image) to receive pointer events.
class TouchDownOneTime : public engine::Component, public engine::PointerDownHandler {
public:
    std::function<void()> onTouchDown;
    // The image whose touch-target flag setInteractable switches.
    engine::Handle<engine::Image> image;

    void setInteractable(bool isInteractable);
    void onPointerDown(const engine::PointerEvent& event) override;
};

}  // namespace Quorin
