#include "Framework/Utility/TransformExtensions.h"

using engine::SceneObject;
using engine::Vector3;

void TransformExtensions::setPositionX(SceneObject& t, float x) {
    Vector3 p = t.position();
    p.x = x;
    t.setPosition(p);
}

void TransformExtensions::setPositionY(SceneObject& t, float y) {
    Vector3 p = t.position();
    p.y = y;
    t.setPosition(p);
}

void TransformExtensions::setPositionZ(SceneObject& t, float z) {
    Vector3 p = t.position();
    p.z = z;
    t.setPosition(p);
}

void TransformExtensions::setPositionXY(SceneObject& t, engine::Vector2 xy) {
    Vector3 p = t.position();
    p.x = xy.x;
    p.y = xy.y;
    t.setPosition(p);
}

void TransformExtensions::setLocalPositionX(SceneObject& t, float x) {
    Vector3 p = t.localPosition();
    p.x = x;
    t.setLocalPosition(p);
}

void TransformExtensions::setLocalPositionY(SceneObject& t, float y) {
    Vector3 p = t.localPosition();
    p.y = y;
    t.setLocalPosition(p);
}

void TransformExtensions::setLocalPositionXY(SceneObject& t, float x, float y) {
    Vector3 p = t.localPosition();
    p.x = x;
    p.y = y;
    t.setLocalPosition(p);
}

void TransformExtensions::setScaleX(SceneObject& t, float x) {
    Vector3 s = t.localScale();
    s.x = x;
    t.setLocalScale(s);
}

void TransformExtensions::setScaleY(SceneObject& t, float y) {
    Vector3 s = t.localScale();
    s.y = y;
    t.setLocalScale(s);
}

void TransformExtensions::setScaleZ(SceneObject& t, float z) {
    Vector3 s = t.localScale();
    s.z = z;
    t.setLocalScale(s);
}

void TransformExtensions::setSizeDeltaX(SceneObject& rect, float x) { rect.rect().size.x = x; }

void TransformExtensions::setSizeDeltaY(SceneObject& rect, float y) { rect.rect().size.y = y; }

void TransformExtensions::clearAllChildren(SceneObject& t) {
    for (std::size_t i = t.childCount(); i > 0; --i) SceneObject::destroy(t.child(i - 1));
}
