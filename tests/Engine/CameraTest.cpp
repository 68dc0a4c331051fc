/*
 * Checks which camera counts as the main one and how points map between the world and the screen.
 * The main camera follows the order in which cameras were enabled, and the mapping depends on the
 * camera's position, its orthographic size and the global screen size. That size outlives a test,
 * so the fixture puts it back.
 */
#include "Engine/Camera.h"

#include "tests/Engine/EngineFixture.h"

namespace engine::test {

class CameraTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        Screen::reset();
    }
    static Camera* makeCamera(const char* name, Vector3 at = {}) {
        auto o = SceneObject::create(name);
        o->setLocalPosition(at);
        return o->addComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraStillActive) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* a = makeCamera("a");
    auto* b = makeCamera("b");
    EXPECT_EQ(Camera::main(), a);
    // Deactivating takes a out of the order, and activating it again puts it at the end, so b
    // stays main until it is destroyed.
    a->owner()->setActive(false);
    EXPECT_EQ(Camera::main(), b);
    a->owner()->setActive(true);
    EXPECT_EQ(Camera::main(), b) << "re-enabled, a comes after b";
    SceneObject::destroy(b->owner());
    // The destroyed camera is looked up again only after a step, since destruction completes at
    // the end of a frame.
    step();
    EXPECT_EQ(Camera::main(), a);
    Runtime::reset();
    EXPECT_EQ(Camera::main(), nullptr) << "a reset leaves no dangling camera";
}

// Screen 1080 × 1920, size 5: 10 world units over 1920 pixels, 192 pixels a unit.
TEST_F(CameraTest, WorldAndScreenMeetAtTheScreenCentreWithYUp) {
    Screen::setSize(1080, 1920);
    auto* cam = makeCamera("cam", {2, 3, -10});
    struct Case {
        Vector3 world;
        Vector2 screen;
    };
    // Offsets are taken from the camera at (2, 3): one unit right is 192 pixels, and the corner's
    // 2.8125 units are 540 / 192. The way back gives z = 0, not the camera's -10.
    const Case cases[] = {
        {{2, 3, 0}, {0, 0}},
        {{3, 3, 0}, {192, 0}},
        {{2, 8, 0}, {0, 960}},        // top edge
        {{2 - 2.8125f, -2, 0}, {-540, -960}},  // bottom-left corner
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(approximately(cam->worldToScreenPoint(c.world), c.screen, 1e-3f)) << c.screen.x << "," << c.screen.y;
        EXPECT_TRUE(approximately(cam->screenToWorldPoint(c.screen), c.world, 1e-4f)) << c.screen.x << "," << c.screen.y;
    }
    // The width is the full height of 10 units times the aspect: 10 × 0.5625 = 5.625.
    EXPECT_NEAR(cam->viewWidth(), 10 * 1080.0f / 1920, 1e-5f);

    // A size of 0 leaves no scale to divide by: world points map to the screen centre, and screen
    // points to the camera's x and y.
    cam->orthographicSize = 0;
    EXPECT_EQ(cam->worldToScreenPoint({9, 9, 0}), Vector2{});
    EXPECT_EQ(cam->screenToWorldPoint({100, 100}), (Vector3{2, 3, 0}));
    // A screen without pixels falls back to an aspect of 1, and world points again map to the
    // centre.
    Screen::setSize(0, 0);
    cam->orthographicSize = 5;
    EXPECT_EQ(cam->aspect(), 1.0f);
    EXPECT_EQ(cam->worldToScreenPoint({9, 9, 0}), Vector2{});
}

}  // namespace engine::test
