#pragma once

#include "Engine/Object.h"
#include "Framework/Utility/InstanceStack.h"

namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine

namespace Quorin {

// The canvas of one scene that shows popups. It carries the scene's touch blocker, a full-screen
// object that, while active, keeps touches from the scene's own interface; the popup hub switches
// it on at every popup open and off when the last open cached popup has closed. The local canvas
// enabled last is the current one (instance()).
class CanvasLocal : public InstanceStack<CanvasLocal> {
public:
    // The scene's canvas; the object's own when left unset.
    engine::Handle<engine::Canvas> canvas;
    // May be unset: the blocker operations then do nothing.
    engine::Handle<engine::SceneObject> raycastBlocker;

    void setRaycastBlockerEnabled(bool isEnabled);
    bool isRaycastBlockerEnabled() const;

    // The current local canvas's canvas object, or none.
    static engine::SceneObject* instanceTransform();

protected:
    // Starts with the blocker off.
    void onCreate() override;
};

}  // namespace Quorin
