/*
 * Checks how sizes are derived from the screen's shape against a design of 1080 by 1920, first
 * through the static functions and then through the two components that apply them. A test sets
 * the screen, creates an element with its size, adds the component and steps, because the
 * component does its work during the step.
 */
#include "Framework/Ui/UiWidthScaler.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Framework/Ui/ScaledSizeFitter.h"
#include "tests/Framework/Ui/ScreenFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;
using engine::Vector2;

class UiWidthScalerTest : public test::ScreenTest {};

struct ScreenCase {
    int w, h;
    float widthScale, heightScale, widthScaleAll, canvasX, canvasY;
};

TEST_F(UiWidthScalerTest, ScalesAgainstTheDesignSize) {
    // On 1080 x 2400 the height scale is 2400 / 1920 = 1.25 and the overall scale is (1080 / 2400)
    // / (1080 / 1920) = 0.8. A screen wider than the design keeps 1 overall and a canvas height of
    // 1920, so 1536 x 2048 gets a width of 1920 * 0.75 = 1440.
    const ScreenCase cases[] = {
        {1080, 2400, 1, 1.25f, 0.8f, 1080, 2400},
        {1536, 2048, 1536 / 1080.f, 2048 / 1920.f, 1, 1440, 1920},
        {1080, 1920, 1, 1, 1, 1080, 1920},
        {540, 960, 0.5f, 0.5f, 1, 1080, 1920},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        screen(c.w, c.h);
        EXPECT_FLOAT_EQ(UiWidthScaler::WidthScale(), c.widthScale);
        EXPECT_FLOAT_EQ(UiWidthScaler::HeightScale(), c.heightScale);
        EXPECT_FLOAT_EQ(UiWidthScaler::WidthScaleAll(), c.widthScaleAll);
        EXPECT_FLOAT_EQ(UiWidthScaler::CanvasSizeDeltaX(), c.canvasX);
        EXPECT_FLOAT_EQ(UiWidthScaler::CanvasSizeDeltaY(), c.canvasY);
    }
}

TEST_F(UiWidthScalerTest, BeforeStartUpTheScreensOwnAspectServes) {
    engine::Screen::setSize(1080, 2400);  // Device not told yet: its aspect is 0
    EXPECT_FLOAT_EQ(UiWidthScaler::CanvasSizeDeltaY(), 2400);
    // An empty screen has no aspect to divide by; the design values are expected instead.
    engine::Screen::setSize(0, 0);
    EXPECT_FLOAT_EQ(UiWidthScaler::WidthScaleAll(), 1);
    EXPECT_FLOAT_EQ(UiWidthScaler::CanvasSizeDeltaY(), 1920);
}

TEST_F(UiWidthScalerTest, ScalesItsElementOnceAndKeepsItsSizeOnScreen) {
    screen(1080, 2400);
    SceneObject* o = SceneObject::create("panel").get();
    o->rect().size = {800, 400};
    auto* scaler = o->addComponent<UiWidthScaler>();
    step();
    EXPECT_FLOAT_EQ(o->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(o->rect().size.y, 500);  // 400 on screen again at scale 0.8
    EXPECT_FLOAT_EQ(o->rect().size.x, 800);
    // It switches itself off after one pass, so the size is not divided by the scale again on
    // later frames.
    EXPECT_FALSE(scaler->enabled());

    screen(2400, 1080);  // wider than the design: the width is kept instead
    SceneObject* wide = SceneObject::create("wide").get();
    wide->rect().size = {100, 100};
    wide->addComponent<UiWidthScaler>()->keepActualSizeY = false;
    step();
    EXPECT_FLOAT_EQ(wide->localScale().x, 1);
    // The width grows by the screen's aspect over the design's: 100 * 2.222 / 0.5625 is about 395.
    EXPECT_FLOAT_EQ(wide->rect().size.x, 100 * (2400 / 1080.f) / (1080 / 1920.f));
}

TEST_F(UiWidthScalerTest, ScaledSizeFitterTakesTheDesignCanvas) {
    struct Case {
        int w, h;
        Vector2 size;
    };
    // At exactly the design's shape the fitter leaves the element alone, hence the odd 7 by 9 that
    // no canvas size could produce.
    const Case cases[] = {{1080, 2400, {1080, 2400}}, {1536, 2048, {1440, 1920}}, {1080, 1920, {7, 9}}};
    for (const Case& c : cases) {
        screen(c.w, c.h);
        SceneObject* o = SceneObject::create("bg").get();
        o->rect().size = {7, 9};
        o->addComponent<ScaledSizeFitter>();
        step();
        EXPECT_TRUE(engine::approximately(o->rect().size, c.size, 1e-3f)) << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace Quorin
