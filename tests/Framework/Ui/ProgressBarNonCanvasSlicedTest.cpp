/*
 * Checks the width a sprite-drawn bar gives its fill. Both tests start from a bar 2 wide with 0.05
 * of padding at either end, where the fill is value × width − 0.1 but no less than 0.015. Values
 * are held to 0..1, and the fill's height stays as it was set.
 */
#include "Framework/Ui/ProgressBarNonCanvasSliced.h"

#include <gtest/gtest.h>

#include <limits>

#include "Engine/SceneObject.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;
using engine::SpriteRenderer;

class ProgressBarNonCanvasSlicedTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* o = SceneObject::create("hp").get();
        bar = o->addComponent<ProgressBarNonCanvasSliced>();
        bar->background = SceneObject::create("bg", o)->addComponent<SpriteRenderer>();
        bar->fill = SceneObject::create("fill", o)->addComponent<SpriteRenderer>();
        bar->fill->size.y = 0.2f;
        bar->fillWidthPadding = 0.05f;
        bar->setWidth(2);
    }
    ProgressBarNonCanvasSliced* bar = nullptr;
};

TEST_F(ProgressBarNonCanvasSlicedTest, FillWidthByValueWithAMinimumSliver) {
    struct Case {
        float value, stored, fillWidth;
    };
    const Case cases[] = {
        {0, 0, 0.015f},      {-3, 0, 0.015f},   {0.02f, 0.02f, 0.015f},  // below the sliver: the sliver
        {0.5f, 0.5f, 0.9f},  {1, 1, 1.9f},      {1.5f, 1, 1.9f},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0.015f},
    };
    for (const Case& c : cases) {
        // At 0.5 the fill is 0.5 × 2 − 0.1 = 0.9; at 0.02 the same sum gives −0.06, so the sliver
        // is drawn instead.
        bar->setValue(c.value);
        EXPECT_FLOAT_EQ(bar->value(), c.stored) << c.value;
        EXPECT_FLOAT_EQ(bar->fillSizeX(), c.fillWidth) << c.value;
        EXPECT_FLOAT_EQ(bar->fill->size.y, 0.2f);
    }
}

TEST_F(ProgressBarNonCanvasSlicedTest, SetWidthDrawsAFullFillUntilTheNextValue) {
    bar->setValue(0.5f);
    bar->setWidth(4);
    EXPECT_FLOAT_EQ(bar->background->size.x, 4);
    EXPECT_FLOAT_EQ(bar->fillSizeX(), 3.9f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    // Setting the value it already has must still redraw: 0.5 × 4 − 0.1 = 1.9.
    bar->setValue(0.5f);
    EXPECT_FLOAT_EQ(bar->fillSizeX(), 1.9f);
    bar->setFillColor({1, 0, 0, 1});
    EXPECT_EQ(bar->fill->color, (engine::Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace Quorin
