#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Vector.h"

namespace engine {

class SceneObject;

enum class ColliderShape2D {
    Circle,       // `radius` around the centre
    Box,          // `size`, its sides along the world axes whatever the object's rotation
    OrientedBox,  // `size`, turned by the object's rotation about z and by `angle`
};

// A collider's shape in world space, as the trigger step sees it.
struct WorldShape2D {
    ColliderShape2D shape = ColliderShape2D::Circle;
    Vector2 center;
    float radius = 0;       // circle
    Vector2 axis{1, 0};     // boxes: unit direction of the box's width; its height runs at +90°
    Vector2 halfSize;       // boxes: half width, half height
    Vector2 min, max;       // bounds along the world axes
    // Every field finite: a product with zero is zero for a finite value and NaN for any other. Summed
    // as a tree, not a chain: the trigger step asks this of every collider.
    bool finite() const {
        const float z = ((center.x * 0 + center.y * 0) + (radius * 0 + axis.x * 0)) +
                        ((axis.y * 0 + halfSize.x * 0) + (halfSize.y * 0 + min.x * 0)) +
                        ((min.y * 0 + max.x * 0) + max.y * 0);
        return z == 0;
    }
};

// A 2D trigger zone on a scene object. It takes part in the frame's trigger step (Physics2D.h)
// while it is switched on: enabled, on an object active in the hierarchy. Switching it on (again)
// counts its overlaps as new, so a collider switched off and on reports every overlap anew.
//
// Geometry, in world space through the object's transform: the centre is the object's point at
// `offset`; a circle's radius is scaled by the larger of the object's |x| and |y| scale; a box's
// size by the |x| and |y| scale (an oriented box measured along its turned axes). Touching
// shapes overlap. A collider whose geometry is not finite overlaps nothing.
//
// Enters: when this collider starts overlapping another, every enabled component on reportTo()
// (when unset or gone: on this collider's own object) hears onTriggerEnter2D(the other collider),
// and the other's receivers hear of this one. Colliders on one object never pair, nor colliders
// whose layers do not meet. A copy takes the authored fields; reportTo() pointing into a copied tree
// points into the copy.
class Collider2D final : public Component {
public:
    ColliderShape2D shape = ColliderShape2D::Circle;
    Vector2 offset{0, 0};  // centre, in the object's local units
    float radius = 0.5f;   // circle, local units
    Vector2 size{1, 1};    // boxes: full width and height, local units
    float angle = 0;       // oriented box: degrees about z, on top of the object's rotation
    std::string tag;
    // Two colliders pair only when each one's layers meet the other's `meetsLayers` (one bit per
    // layer): enemies that ignore enemies cost the trigger step nothing among themselves.
    std::uint32_t layers = 1;
    std::uint32_t meetsLayers = 0xffffffffu;

    Collider2D();
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    void setCircle(float r) { shape = ColliderShape2D::Circle; radius = r; }
    void setBox(Vector2 s) { shape = ColliderShape2D::Box; size = s; }
    void setOrientedBox(Vector2 s, float degrees) { shape = ColliderShape2D::OrientedBox; size = s; angle = degrees; }

    SceneObject* reportTo() const { return reportTo_.get(); }
    // Also in the middle of a trigger step: the enters still to come go to the new receiver.
    void setReportTo(SceneObject* receiver);

    bool compareTag(std::string_view t) const { return tag == t; }
    bool isSwitchedOn() const { return isActiveAndEnabled(); }

    WorldShape2D worldShape() const;
    // The point of the shape nearest to a world point: the point itself when it lies inside.
    Vector2 closestPoint(Vector2 worldPoint) const;
    // Whether the two shapes overlap now (the trigger step's own test).
    bool overlaps(const Collider2D& other) const;

    // Shape tests in world space, shared with the trigger step.
    static bool overlaps(const WorldShape2D& a, const WorldShape2D& b);
    static Vector2 closestPoint(const WorldShape2D& s, Vector2 worldPoint);
    // The same test for two finite shapes already known to overlap in bounds; two circles inline,
    // as most pairs of the trigger step are.
    static bool shapesOverlap(const WorldShape2D& a, const WorldShape2D& b) {
        if (a.shape != ColliderShape2D::Circle || b.shape != ColliderShape2D::Circle) return boxShapesOverlap(a, b);
        const float r = a.radius + b.radius;
        return (a.center - b.center).sqrLength() <= r * r;
    }
    // The test where one shape or both are boxes.
    static bool boxShapesOverlap(const WorldShape2D& a, const WorldShape2D& b);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics2D;
    static constexpr std::uint32_t kNoSlot = 0xffffffffu;
    std::uint32_t slot_ = kNoSlot;
    Handle<SceneObject> reportTo_;
};

}  // namespace engine
