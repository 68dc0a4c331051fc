/*
 * Checks helpers that change single coordinates of a scene object's position, scale or size, and
 * one that removes its children. Each test builds its objects in an engine scene, calls a helper
 * and reads the state back from the engine. World positions are checked on a child under a moved
 * parent, where world and local values differ. Destruction is deferred, so the test for removing
 * children needs a step() before they are gone.
 */
#include "Framework/Utility/TransformExtensions.h"

#include <gtest/gtest.h>

#include "tests/Engine/EngineFixture.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using engine::Vector3;

class TransformExtensionsTest : public engine::test::EngineTest {};

// Each setter changes only its named coordinates; world setters go through a moved parent.
TEST_F(TransformExtensionsTest, SettersKeepTheOtherCoordinates) {
    // The lambdas in the table capture nothing, so they convert to this plain function pointer.
    struct Case {
        const char* name;
        void (*apply)(SceneObject&);
        Vector3 position, localPosition, scale;
    };
    // The child starts at local (1, 2, 5) under a parent at (10, 20, 30): world (11, 22, 35).
    const Case cases[] = {
        {"position x", [](SceneObject& o) { TransformExtensions::setPositionX(o, 3); }, {3, 22, 35}, {-7, 2, 5}, {1, 1, 1}},
        {"position y", [](SceneObject& o) { TransformExtensions::setPositionY(o, 4); }, {11, 4, 35}, {1, -16, 5}, {1, 1, 1}},
        {"position z", [](SceneObject& o) { TransformExtensions::setPositionZ(o, 0); }, {11, 22, 0}, {1, 2, -30}, {1, 1, 1}},
        {"position xy", [](SceneObject& o) { TransformExtensions::setPositionXY(o, {13, 14}); }, {13, 14, 35}, {3, -6, 5}, {1, 1, 1}},
        {"local x", [](SceneObject& o) { TransformExtensions::setLocalPositionX(o, 3); }, {13, 22, 35}, {3, 2, 5}, {1, 1, 1}},
        {"local y", [](SceneObject& o) { TransformExtensions::setLocalPositionY(o, 4); }, {11, 24, 35}, {1, 4, 5}, {1, 1, 1}},
        {"local xy", [](SceneObject& o) { TransformExtensions::setLocalPositionXY(o, 3, 4); }, {13, 24, 35}, {3, 4, 5}, {1, 1, 1}},
        {"scale x", [](SceneObject& o) { TransformExtensions::setScaleX(o, 2); }, {11, 22, 35}, {1, 2, 5}, {2, 1, 1}},
        {"scale y", [](SceneObject& o) { TransformExtensions::setScaleY(o, 2); }, {11, 22, 35}, {1, 2, 5}, {1, 2, 1}},
        {"scale z", [](SceneObject& o) { TransformExtensions::setScaleZ(o, 2); }, {11, 22, 35}, {1, 2, 5}, {1, 1, 2}},
    };
    for (const auto& c : cases) {
        // A new pair for each row keeps one setter's change out of the next.
        Handle<SceneObject> parent = SceneObject::create("parent");
        parent->setLocalPosition({10, 20, 30});
        Handle<SceneObject> child = SceneObject::create("child", parent.get());
        child->setLocalPosition({1, 2, 5});
        // A world setter has to take the parent's offset off: world x 3 under a parent at 10
        // leaves local x at 3 - 10 = -7, and world z 0 leaves local z at -30.
        c.apply(*child);
        // Positions pass through the parent's transform and are compared with a tolerance; the
        // scale is compared exactly.
        EXPECT_TRUE(engine::approximately(child->position(), c.position)) << c.name;
        EXPECT_TRUE(engine::approximately(child->localPosition(), c.localPosition)) << c.name;
        EXPECT_EQ(child->localScale(), c.scale) << c.name;
    }
}

TEST_F(TransformExtensionsTest, SizeDeltaSettersKeepTheOtherSide) {
    Handle<SceneObject> o = SceneObject::create("panel");
    // The sides differ, so writing to the wrong one would show.
    o->rect().size = {100, 50};
    TransformExtensions::setSizeDeltaX(*o, 300);
    EXPECT_EQ(o->rect().size, (engine::Vector2{300, 50}));
    // The width must still be 300 from the call before, not the initial 100.
    TransformExtensions::setSizeDeltaY(*o, 80);
    EXPECT_EQ(o->rect().size, (engine::Vector2{300, 80}));
}

TEST_F(TransformExtensionsTest, ClearAllChildrenRemovesEveryChildAtTheEndOfTheFrame) {
    Handle<SceneObject> lonely = SceneObject::create("lonely");
    // With no children there is nothing to remove, and the object itself must survive the step.
    TransformExtensions::clearAllChildren(*lonely);
    step();
    EXPECT_TRUE(lonely);

    Handle<SceneObject> parent = SceneObject::create("parent");
    Handle<SceneObject> a = SceneObject::create("a", parent.get());
    Handle<SceneObject> b = SceneObject::create("b", parent.get());
    // Gives b a child of its own, so a whole subtree is removed.
    SceneObject::create("grandchild", b.get());
    TransformExtensions::clearAllChildren(*parent);
    // The children are only marked at this point, so their handles can still be followed. After
    // the step the same handles test false.
    EXPECT_TRUE(a->isDestroyPending() && b->isDestroyPending());
    step();
    EXPECT_TRUE(parent);
    EXPECT_EQ(parent->childCount(), 0u);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

}  // namespace
