/*
 * Checks the geometry of circles, axis-aligned boxes and oriented boxes: the nearest point of a
 * shape, and whether two shapes overlap. Each collider sits on its own scene object, whose
 * transform, together with any parent's, turns the local size and offset into a world shape. The
 * expected values are worked out by hand from that shape, and overlap is asked in both directions.
 */
#include "Engine/Collider2D.h"

#include <limits>

#include "tests/Engine/EngineFixture.h"

namespace engine::test {

class Collider2DTest : public EngineTest {
protected:
    // The position and angle are local, so with a parent given the world shape also takes on the
    // parent's transform.
    Collider2D* make(ColliderShape2D shape, Vector2 at, float angleDeg = 0, SceneObject* parent = nullptr) {
        Handle<SceneObject> o = SceneObject::create("c", parent);
        o->setLocalPosition(at);
        o->setLocalAngle(angleDeg);
        auto* c = o->addComponent<Collider2D>();
        c->shape = shape;
        return c;
    }
};

TEST_F(Collider2DTest, ClosestPointFollowsShapeTransformAndOffset) {
    Handle<SceneObject> parent = SceneObject::create("parent");
    parent->setLocalScale({2, 2, 1});
    parent->setLocalPosition({10, 0, 0});

    Collider2D* circle = make(ColliderShape2D::Circle, {0, 0}, 0, parent.get());
    // The parent's scale of 2 doubles the radius to 2 and the offset to 1, and its position adds
    // 10. The rightmost point is thus 11 + 2 = 13.
    circle->radius = 1;            // 2 in the world
    circle->offset = {0.5f, 0};    // centre at (11, 0)
    Collider2D* box = make(ColliderShape2D::Box, {0, 0}, 45);  // the object's turn is ignored
    // Half sizes are 1 and 2 along the world axes, so (5, 5) is clamped to (1, 2).
    box->size = {2, 4};
    Collider2D* turned = make(ColliderShape2D::OrientedBox, {0, 0}, 45);
    // Turned by 45°, the 2 × 2 square has its corners √2 from the centre and the middles of its
    // sides 1 away, at (d, d) on the diagonal.
    turned->size = {2, 2};
    Collider2D* turnedTwice = make(ColliderShape2D::OrientedBox, {0, 0}, 30);
    turnedTwice->size = {2, 2};
    // The collider's own angle adds to the object's 30°, which must give the same point as the
    // square turned once.
    turnedTwice->angle = 15;  // 45° in all

    const float d = std::sqrt(0.5f);
    struct Case {
        Collider2D* c;
        Vector2 from, expected;
    };
    const Case cases[] = {
        {circle, {20, 0}, {13, 0}},
        {circle, {11.5f, 0.5f}, {11.5f, 0.5f}},  // inside: the point itself
        {box, {5, 5}, {1, 2}},
        {box, {0, -7}, {0, -2}},
        {box, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {turned, {5, 0}, {std::sqrt(2.0f), 0}},  // the corner of a diamond
        {turned, {3, 3}, {d, d}},                // the middle of a side
        {turnedTwice, {3, 3}, {d, d}},
    };
    for (const auto& k : cases)
        EXPECT_TRUE(approximately(k.c->closestPoint(k.from), k.expected, 1e-4f))
            << k.from.x << "," << k.from.y << " -> " << k.c->closestPoint(k.from).x << "," << k.c->closestPoint(k.from).y;
}

TEST_F(Collider2DTest, OverlapTableAcrossShapes) {
    using S = ColliderShape2D;
    struct Case {
        const char* what;
        S a;
        Vector2 aAt;
        float aAngle;
        S b;
        Vector2 bAt;
        float bAngle;
        bool overlap;
    };
    // Unit shapes: circles of radius 0.5, boxes 1 × 1.
    const Case cases[] = {
        {"circles touching", S::Circle, {0, 0}, 0, S::Circle, {1, 0}, 0, true},
        {"circles apart", S::Circle, {0, 0}, 0, S::Circle, {1.01f, 0}, 0, false},
        {"circle near a box corner", S::Circle, {0, 0}, 0, S::Box, {0.9f, 0.9f}, 0, false},
        {"circle on a box side", S::Circle, {0, 0}, 0, S::Box, {0.95f, 0.3f}, 0, true},
        {"boxes along the axes", S::Box, {0, 0}, 0, S::Box, {0.99f, 0.99f}, 60, true},
        {"diamond corner into a box", S::OrientedBox, {0, 0}, 45, S::Box, {1.15f, 0}, 0, true},
        {"diamond beside a box corner", S::OrientedBox, {0, 0}, 45, S::Box, {1.1f, 1.1f}, 0, false},
        {"diamond and circle in the corner gap", S::OrientedBox, {0, 0}, 45, S::Circle, {0.8f, 0.8f}, 0, false},
        {"two diamonds side by side", S::OrientedBox, {0, 0}, 45, S::OrientedBox, {1.4f, 0}, 45, true},
        {"two diamonds apart", S::OrientedBox, {0, 0}, 45, S::OrientedBox, {1.5f, 0}, 45, false},
    };
    for (const auto& k : cases) {
        // Colliders from earlier rows stay in the scene; overlaps looks at just the pair it is
        // given.
        Collider2D* a = make(k.a, k.aAt, k.aAngle);
        Collider2D* b = make(k.b, k.bAt, k.bAngle);
        EXPECT_EQ(a->overlaps(*b), k.overlap) << k.what;
        EXPECT_EQ(b->overlaps(*a), k.overlap) << k.what;
    }
}

TEST_F(Collider2DTest, NonFiniteGeometryOverlapsNothing) {
    Collider2D* a = make(ColliderShape2D::Circle, {0, 0});
    Collider2D* b = make(ColliderShape2D::Box, {0, 0});
    // With finite values the circle would lie on the box's centre and overlap it, so the false
    // result comes from the NaN alone.
    a->owner()->setLocalPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_FALSE(a->overlaps(*b));
    // The position is put back first, which leaves the infinite radius as the one value that is
    // not finite.
    a->owner()->setLocalPosition({0, 0, 0});
    a->radius = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(a->overlaps(*b));
    EXPECT_FALSE(a->worldShape().finite());
}

}  // namespace engine::test
