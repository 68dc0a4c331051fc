/*
 * Turns a collider's authored fields and its object's transform into a WorldShape2D, and tests
 * such shapes for overlap and nearest points. worldShape() also computes bounds along the world
 * axes, which overlaps() uses to reject distant pairs before the exact test. Enabling, disabling,
 * construction and destruction keep Physics2D's registrations and collider count in step.
 */
#include "Engine/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "Engine/Physics2D.h"
#include "Engine/Quaternion.h"
#include "Engine/SceneObject.h"

namespace engine {

namespace {

struct WorldTransform {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
};

// The object's cached world values: the trigger step reads every collider's transform every frame.
WorldTransform worldTransform(const SceneObject& o) { return {o.position(), o.rotation(), o.lossyScale()}; }

Vector2 perpendicular(Vector2 v) { return {-v.y, v.x}; }

// Measures the point along the box's two axes and clamps each distance to the half size. A point
// inside is not clamped and comes back as itself, up to rounding.
Vector2 closestOnBox(const WorldShape2D& s, Vector2 p) {
    const Vector2 d = p - s.center;
    const Vector2 v = perpendicular(s.axis);
    const float x = std::clamp(Vector2::dot(d, s.axis), -s.halfSize.x, s.halfSize.x);
    const float y = std::clamp(Vector2::dot(d, v), -s.halfSize.y, s.halfSize.y);
    return s.center + s.axis * x + v * y;
}

// Half of the box's extent along a unit direction.
float projectedHalf(const WorldShape2D& s, Vector2 n) {
    // For a box of half size 1 by 1 and a direction 45° off its axis, this is 0.707 + 0.707 =
    // 1.414, the reach of its corner.
    return s.halfSize.x * std::fabs(Vector2::dot(n, s.axis)) + s.halfSize.y * std::fabs(Vector2::dot(n, perpendicular(s.axis)));
}

// Two rectangles are apart exactly when their projections are disjoint along one of their four
// side directions. The strict comparison makes touching boxes overlap.
bool boxesOverlap(const WorldShape2D& a, const WorldShape2D& b) {
    const Vector2 d = b.center - a.center;
    const Vector2 axes[4] = {a.axis, perpendicular(a.axis), b.axis, perpendicular(b.axis)};
    for (Vector2 n : axes)
        if (std::fabs(Vector2::dot(d, n)) > projectedHalf(a, n) + projectedHalf(b, n)) return false;
    return true;
}

bool circleBoxOverlap(const WorldShape2D& c, const WorldShape2D& box) {
    // A centre inside the box is its own nearest point, so the distance is 0 and the test passes.
    return (closestOnBox(box, c.center) - c.center).sqrLength() <= c.radius * c.radius;
}

}  // namespace

Collider2D::Collider2D() { Physics2D::countCollider(true); }

// slot_ is left out and stays kNoSlot: the copy holds no registration until its own onEnable.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o), shape(o.shape), offset(o.offset), radius(o.radius), size(o.size), angle(o.angle), tag(o.tag),
      layers(o.layers), meetsLayers(o.meetsLayers), reportTo_(o.reportTo_) {
    Physics2D::countCollider(true);
}

void Collider2D::setReportTo(SceneObject* receiver) {
    reportTo_ = receiver;
    Physics2D::receiverChanged();
}

Collider2D::~Collider2D() {
    // Covers a collider destroyed while it still holds a slot; after a normal disable there may be
    // nothing left to remove.
    if (slot_ != kNoSlot) Physics2D::remove(*this);
    Physics2D::countCollider(false);
}

void Collider2D::onEnable() { Physics2D::add(*this); }

void Collider2D::onDisable() { Physics2D::remove(*this); }

WorldShape2D Collider2D::worldShape() const {
    WorldShape2D s;
    s.shape = shape;
    const WorldTransform w = owner() ? worldTransform(*owner()) : WorldTransform{};
    // Sizes use the absolute scale so that a mirrored object keeps non-negative extents, while the
    // offset below uses the signed scale and is mirrored with the object.
    const Vector3 sc{std::fabs(w.scale.x), std::fabs(w.scale.y), 1};
    const Vector3 c = offset == Vector2{} ? w.position : w.position + w.rotation * Vector3::scale(w.scale, Vector3(offset));
    s.center = {c.x, c.y};
    Vector2 extent;
    switch (shape) {
        case ColliderShape2D::Circle:
            s.radius = std::fabs(radius) * std::max(sc.x, sc.y);
            extent = {s.radius, s.radius};
            break;
        case ColliderShape2D::Box:
            s.halfSize = {std::fabs(size.x) * 0.5f * sc.x, std::fabs(size.y) * 0.5f * sc.y};
            extent = s.halfSize;
            break;
        case ColliderShape2D::OrientedBox: {
            const float rad = angle * 0.017453292f;
            // The box's unit directions are carried through scale and rotation, and their new
            // lengths stretch the half sizes. With angle 90, scale (2, 1), size (4, 1) and no
            // object rotation, the width direction becomes (0, 1) and the height direction (-2,
            // 0), so the half sizes are 2 and 1.
            const Vector3 wx = w.rotation * Vector3::scale(w.scale, Vector3(std::cos(rad), std::sin(rad), 0));
            const Vector3 wy = w.rotation * Vector3::scale(w.scale, Vector3(-std::sin(rad), std::cos(rad), 0));
            // If the width direction collapses under a zero scale, the axis is the height
            // direction turned back by 90°; if both collapse, it keeps its default (1, 0).
            const Vector2 ax{wx.x, wx.y}, ay{wy.x, wy.y};
            // A non-uniform scale shears a turned box; it is taken along its turned width.
            if (ax.sqrLength() > 1e-12f) s.axis = ax.normalized();
            else if (ay.sqrLength() > 1e-12f) s.axis = {ay.normalized().y, -ay.normalized().x};
            s.halfSize = {std::fabs(size.x) * 0.5f * ax.length(), std::fabs(size.y) * 0.5f * ay.length()};
            const Vector2 v = perpendicular(s.axis);
            extent = {std::fabs(s.axis.x) * s.halfSize.x + std::fabs(v.x) * s.halfSize.y,
                      std::fabs(s.axis.y) * s.halfSize.x + std::fabs(v.y) * s.halfSize.y};
            break;
        }
    }
    s.min = s.center - extent;
    s.max = s.center + extent;
    return s;
}

bool Collider2D::overlaps(const WorldShape2D& a, const WorldShape2D& b) {
    // This must come before the bounds test: comparisons with NaN are false, so that test would
    // not reject such a shape.
    if (!a.finite() || !b.finite()) return false;
    if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y) return false;
    return shapesOverlap(a, b);
}

// Expects at least one box, since shapesOverlap settles two circles itself; a circle in either
// place is passed on as the first argument.
bool Collider2D::boxShapesOverlap(const WorldShape2D& a, const WorldShape2D& b) {
    const bool ac = a.shape == ColliderShape2D::Circle, bc = b.shape == ColliderShape2D::Circle;
    if (ac) return circleBoxOverlap(a, b);
    if (bc) return circleBoxOverlap(b, a);
    // Two boxes along the world axes: the bounds test above was exact.
    if (a.shape == ColliderShape2D::Box && b.shape == ColliderShape2D::Box) return true;
    return boxesOverlap(a, b);
}

Vector2 Collider2D::closestPoint(const WorldShape2D& s, Vector2 p) {
    if (s.shape != ColliderShape2D::Circle) return closestOnBox(s, p);
    const Vector2 d = p - s.center;
    // Returning here also covers a point at the centre, whose zero length would be divided by
    // below. Outside, with radius 2 and d = (6, 8), the factor is 2 / 10 and the result lies (1.2,
    // 1.6) from the centre.
    if (d.sqrLength() <= s.radius * s.radius) return p;
    return s.center + d * (s.radius / d.length());
}

Vector2 Collider2D::closestPoint(Vector2 worldPoint) const { return closestPoint(worldShape(), worldPoint); }

bool Collider2D::overlaps(const Collider2D& other) const { return overlaps(worldShape(), other.worldShape()); }

}  // namespace engine
