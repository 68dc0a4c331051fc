#pragma once

#include "Engine/Component.h"
#include "Engine/Input.h"
#include "Engine/Listeners.h"
#include "Engine/Object.h"
#include "Engine/Vector.h"

namespace engine {

class SceneObject;

// A window on a larger content object. The scroll view's own rectangle is the viewport; `content`
// is the object that moves behind it. The normalized position says where the content stands, per
// axis: 0 puts the content's left (bottom) edge on the viewport's left (bottom) edge, 1 its right
// (top) edge on the viewport's right (top) edge. On an axis where the content is no larger than
// the viewport, the position reads 0 and setting it moves nothing. Only enabled axes move;
// positions outside [0, 1] move the content past its ends.
// A drag moves the content with the pointer and the wheel moves it by its turn (up shows what is
// above), both on the enabled axes and never past the content's ends; there is no inertia: the
// velocity is only what callers set, and stopMovement clears it.
// onValueChanged reports where the content stands: in the late frame (after routines and tweens)
// of any frame in which the normalized position differs from the one last reported, and in the
// first late frame after the view is enabled, however the content was moved.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    Handle<SceneObject> content;
    Listeners<Vector2> onValueChanged;
    bool horizontal = true;
    bool vertical = true;

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);

    // Units per second, screen space.
    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }

    // Moves the content by `delta` screen units on the enabled axes, held within its ends.
    void scrollBy(Vector2 delta);
    void onDrag(const PointerEvent& event) override { scrollBy(event.delta); }
    void onScroll(const PointerEvent& event) override { scrollBy(-event.delta); }

protected:
    void onEnable() override { reported_ = false; }
    // A derived view that has a late-frame handler must call this one.
    void onLateFrame() override;

private:
    void moveAxis(int axis, float t);

    Vector2 velocity_;
    Vector2 lastReported_;
    bool reported_ = false;
};

}  // namespace engine
