/*
 * Drives a banner through pop, hold and shrink by stepping frames at 120 per second, then checks
 * how the combo variant chooses its sprite. make() builds the effect object with a child that
 * carries the CanvasGroup, whose alpha and scale the tests read.
 */
#include "Framework/Ui/FxWow.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::CanvasGroup;
using engine::Image;
using engine::SceneObject;
using engine::Vector3;

class FxWowTest : public engine::test::EngineTest {
protected:
    // Leaves the object inactive, so a test sees show() activate it. Both banner types share the
    // fields set here.
    template <typename T>
    T* make() {
        SceneObject* o = SceneObject::create("wow").get();
        SceneObject* root = SceneObject::create("root", o).get();
        group = root->addComponent<CanvasGroup>();
        T* fx = o->addComponent<T>();
        fx->scaleRoot = group;
        // With a hold of 0.5 s the fade begins between the checks at 78 and 90 frames.
        fx->showTime = 0.5f;
        o->setActive(false);
        return fx;
    }
    CanvasGroup* group = nullptr;
};

TEST_F(FxWowTest, PopsStaysAndShrinksThenCompletes) {
    FxWow* fx = make<FxWow>();
    int done = 0;
    fx->show([&] { ++done; });
    EXPECT_TRUE(fx->owner()->activeSelf());
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(group->owner()->localScale(), Vector3::zero());

    step(30);  // 0.25 s: popped and faded in
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(group->owner()->localScale(), Vector3::one());
    step(48);  // 0.65 s: still showing
    EXPECT_EQ(group->alpha, 1);
    step(12);  // 0.75 s: fading and shrinking since 0.7 s
    EXPECT_LT(group->alpha, 1);
    // The callback belongs to the end of the shrink, so it must not have run while the banner is
    // still fading.
    EXPECT_EQ(done, 0);
    step(24);  // 0.95 s
    EXPECT_EQ(done, 1);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(fx->owner()->activeSelf());
}

TEST_F(FxWowTest, ComboPicksItsPicture) {
    FxWowCombo* fx = make<FxWowCombo>();
    fx->imageMultiply1 = SceneObject::create("x1", fx->owner())->addComponent<Image>();
    fx->imageMultiply2 = SceneObject::create("x2", fx->owner())->addComponent<Image>();
    // The multiplier less two is the index: 2 takes entry 0 and 4 takes entry 2, while 9 and 1
    // fall outside the list on either side.
    fx->listSpriteMultiply = {"x2", "x3", "x4"};
    fx->show(2, nullptr);
    EXPECT_EQ(fx->imageMultiply1->sprite, "x2");
    EXPECT_EQ(fx->imageMultiply2->sprite, "x2");
    fx->show(4, nullptr);
    EXPECT_EQ(fx->imageMultiply1->sprite, "x4");
    fx->show(9, nullptr);  // no picture: keeps the last, still shows
    EXPECT_EQ(fx->imageMultiply1->sprite, "x4");
    fx->show(1, nullptr);
    EXPECT_EQ(fx->imageMultiply1->sprite, "x4");
    // No frame passes between the four shows, so each replaces a run that is still going; 240
    // frames is 2 s, more than the 114 in which a single run ends.
    step(240);
    EXPECT_FALSE(fx->owner()->activeSelf());  // one banner, ended once
}

}  // namespace
}  // namespace Quorin
