/*
 * Places an object at an edge of a camera's view and checks which coordinate moves and which ones
 * stay. Each object is built inactive, configured and then activated, and its position is read
 * straight after activation without running a frame. With a perspective camera the object must
 * stay where it was.
 */
#include "Framework/Ui/AnchorNonCanvas.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "tests/Framework/Ui/ScreenFixture.h"

namespace Quorin {
namespace {

using engine::Camera;
using engine::SceneObject;
using engine::Vector3;

class AnchorNonCanvasTest : public test::ScreenTest {};

TEST_F(AnchorNonCanvasTest, MovesToTheCameraEdge) {
    screen(1080, 1920);  // aspect 0.5625: a view 10 high and 5.625 wide
    SceneObject* camObj = SceneObject::create("camera").get();
    camObj->setPosition({10, 20, -10});
    Camera* cam = camObj->addComponent<Camera>();

    struct Case {
        AnchorDirection d;
        Vector3 at;
    };
    // Half the view width is 5 * 0.5625 = 2.8125, so Left gives x = 10 - 2.8125 + 1 = 8.1875. The
    // offset of 1 points inward at all four edges, and the coordinates across from the edge keep
    // their start values.
    const Case cases[] = {
        {AnchorDirection::Left, {10 - 2.8125f + 1, 3, 4}}, {AnchorDirection::Right, {10 + 2.8125f - 1, 3, 4}},
        {AnchorDirection::Up, {1, 20 + 5 - 1, 4}},         {AnchorDirection::Down, {1, 20 - 5 + 1, 4}},
        {AnchorDirection::None, {1, 3, 4}},
    };
    for (const Case& c : cases) {
        SceneObject* o = SceneObject::create("edge").get();
        o->setPosition({1, 3, 4});
        o->setActive(false);
        auto* a = o->addComponent<AnchorNonCanvas>();
        a->targetCamera = cam;
        a->anchorOffset = 1;
        a->anchorDirection = c.d;
        o->setActive(true);
        EXPECT_TRUE(engine::approximately(o->position(), c.at)) << static_cast<int>(c.d);
    }

    cam->orthographic = false;
    SceneObject* o = SceneObject::create("edge").get();
    o->setActive(false);
    auto* a = o->addComponent<AnchorNonCanvas>();
    a->targetCamera = cam;
    a->anchorDirection = AnchorDirection::Left;
    o->setActive(true);
    EXPECT_EQ(o->position(), (Vector3{}));
}

}  // namespace
}  // namespace Quorin
