/*
 * Checks the end points, texture tiling and scrolling of a line drawn between two positions. The
 * tests call show and read the results straight from the line renderer.
 */
#include "Framework/Ui/MatchingLine.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::LineRenderer;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class MatchingLineTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* o = SceneObject::create("link").get();
        m = o->addComponent<MatchingLine>();
        m->line = o->addComponent<LineRenderer>();
        // Each end is pushed out by 1 along the line, so 0 to 4 becomes -1 to 5.
        m->offset = 1;
    }
    MatchingLine* m = nullptr;
};

TEST_F(MatchingLineTest, ExtendsBothEndsAndTilesTheTexture) {
    m->show({0, 0}, {4, 0});
    ASSERT_EQ(m->line->points.size(), 2u);
    EXPECT_EQ(m->line->points[0], (Vector3{-1, 0, 0}));
    EXPECT_EQ(m->line->points[1], (Vector3{5, 0, 0}));
    EXPECT_FLOAT_EQ(m->line->material.textureScale.x, 2);  // 6 units, one repeat per 3
    EXPECT_EQ(m->line->material.textureScale.y, 1);

    // Equal ends give no direction to push along, so the offset is not applied and the tiling is
    // 0.
    m->show({2, 2}, {2, 2});  // no direction: a point-length line
    EXPECT_EQ(m->line->points[0], (Vector3{2, 2, 0}));
    EXPECT_EQ(m->line->points[1], (Vector3{2, 2, 0}));
    EXPECT_EQ(m->line->material.textureScale.x, 0);
}

TEST_F(MatchingLineTest, ScrollsAlongTheLineAndRestartsOnShow) {
    m->show({0, 0}, {4, 0});
    step(61);  // first frame, then 0.5 s
    // Moving -4 in 0.5 s is 8 per second; the tolerance covers about one frame's travel.
    EXPECT_NEAR(m->line->material.textureOffset.x, -4, 0.1);
    EXPECT_EQ(m->line->material.textureOffset.y, 0);
    m->show({0, 0}, {1, 1});
    EXPECT_EQ(m->line->material.textureOffset, (Vector2{0, 0}));
}

}  // namespace
}  // namespace Quorin
