#pragma once

#include "Engine/SceneObject.h"
#include "Engine/Vector.h"

// Setters that change one or two coordinates of an object's transform or UI size and keep the
// others: each reads the current vector, replaces the named parts and writes it back.
class TransformExtensions {
public:
    // World position.
    static void setPositionX(engine::SceneObject& transform, float x);
    static void setPositionY(engine::SceneObject& transform, float y);
    static void setPositionZ(engine::SceneObject& transform, float z);
    static void setPositionXY(engine::SceneObject& transform, engine::Vector2 xy);

    static void setLocalPositionX(engine::SceneObject& transform, float x);
    static void setLocalPositionY(engine::SceneObject& transform, float y);
    static void setLocalPositionXY(engine::SceneObject& transform, float x, float y);

    // Local scale.
    static void setScaleX(engine::SceneObject& transform, float x);
    static void setScaleY(engine::SceneObject& transform, float y);
    static void setScaleZ(engine::SceneObject& transform, float z);

    // The UI rectangle's size relative to its anchors. Anchors meet at the parent's centre, so
    // that is the rectangle's own size.
    static void setSizeDeltaX(engine::SceneObject& rect, float x);
    static void setSizeDeltaY(engine::SceneObject& rect, float y);

    // Destroys every child, last to first; they are removed at the end of the frame.
    static void clearAllChildren(engine::SceneObject& transform);
};
