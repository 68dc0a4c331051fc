/*
 * Checks three components that size a rectangle from its parent, its sprite or the screen. Each
 * test sets the screen first, because the expected sizes depend on it, then builds an object and
 * steps the engine until the fitter has run. Whether a result comes in the first frame or the
 * second is part of what is checked.
 */
#include <gtest/gtest.h>

#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/ImageSizeFitter.h"
#include "Framework/Ui/PreserveRectAspectWhileFittingSize.h"
#include "Framework/Ui/SelfScaledHeightMatcher.h"
#include "tests/Framework/Ui/ScreenFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;
using engine::Vector2;

class SizeFittersTest : public test::ScreenTest {
protected:
    SceneObject* parentOf(Vector2 size) {
        SceneObject* p = SceneObject::create("parent").get();
        p->rect().size = size;
        return p;
    }
};

TEST_F(SizeFittersTest, PreserveRectAspectFitsOneSideAFrameLater) {
    screen(1080, 2400);
    SceneObject* o = SceneObject::create("panel", parentOf({600, 900})).get();
    o->rect().size = {200, 100};
    auto* fit = o->addComponent<PreserveRectAspectWhileFittingSize>();
    fit->sizeToFit = FitDimension::Height;
    step();  // its first frame: delayed by one more
    EXPECT_EQ(o->rect().size, (Vector2{200, 100}));
    step();
    // The aspect is 200 / 100 = 2, so taking the parent's height of 900 gives a width of 1800.
    EXPECT_EQ(o->rect().size, (Vector2{1800, 900}));

    SceneObject* w = SceneObject::create("w").get();
    w->rect().size = {200, 100};
    auto* byWidth = w->addComponent<PreserveRectAspectWhileFittingSize>();
    byWidth->fitDelayed = false;
    byWidth->matchFromParent = false;
    step();
    // Without the parent the width comes from the device: 1920 × 1080 / 2400 = 864, and 864 / 2 =
    // 432 keeps the aspect.
    EXPECT_TRUE(engine::approximately(w->rect().size, {Device::matchedHeightWidth(), 432}, 1e-3f));

    SceneObject* flat = SceneObject::create("flat").get();
    flat->rect().size = {200, 0};
    flat->addComponent<PreserveRectAspectWhileFittingSize>()->fitDelayed = false;
    step();
    EXPECT_EQ(flat->rect().size, (Vector2{200, 0}));  // no aspect to keep
}

TEST_F(SizeFittersTest, ImageSizeFitterCoversByTheScreensAspect) {
    engine::Sprites::define("bg", {1000, 1000});  // aspect 1
    screen(1080, 2400);  // the screen is narrower than the sprite: fill the height
    SceneObject* o = SceneObject::create("bg", parentOf({500, 800})).get();
    o->addComponent<engine::Image>()->sprite = "bg";
    auto* fitter = o->addComponent<ImageSizeFitter>();
    fitter->resetReferences();
    fitter->fitDelayed = false;
    step();
    // The screen's aspect is 0.45, below the sprite's 1, so the height follows the parent's 800
    // and the width overhangs its 500.
    EXPECT_EQ(o->rect().size, (Vector2{800, 800}));

    screen(2400, 1080);  // wider than the sprite: fill the width, even though the parent is tall
    fitter->fit();
    EXPECT_EQ(o->rect().size, (Vector2{500, 500}));

    // A sprite with no defined size gives no aspect, so the last size stays.
    o->getComponent<engine::Image>()->sprite = "unknown";
    fitter->fit();
    EXPECT_EQ(o->rect().size, (Vector2{500, 500}));
}

TEST_F(SizeFittersTest, SelfScaledHeightMatcherKeepsTheDesignMargins) {
    screen(1080, 2400);
    SceneObject* o = SceneObject::create("list").get();
    o->rect().size = {1000, 1520};
    o->setLocalScale({1, 1, 1});
    o->setAnchoredPosition({0, 50});
    o->addComponent<SelfScaledHeightMatcher>();
    step();
    // The first frame must leave the height alone; the fit comes in the second.
    EXPECT_EQ(o->rect().size.y, 1520);
    step();
    // margin = (1920 − 3440) / 2 = −760; height = 2400 + 1520.
    EXPECT_FLOAT_EQ(o->rect().size.y, 3920);
}

}  // namespace
}  // namespace Quorin
