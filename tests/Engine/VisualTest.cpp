/*
 * Checks what a visual finally shows: its colour after all multipliers, its clamped fill and the
 * size its canvas gives it. The colour and size tests build a small hierarchy, as those results
 * depend on the parents too.
 */
#include "Engine/Visual.h"

#include <limits>

#include "Engine/CanvasGroup.h"
#include "Engine/Text.h"
#include "tests/Engine/UiFixture.h"

namespace engine::test {

class VisualTest : public EngineTest {};

TEST_F(VisualTest, DisplayColorMultipliesTintOpacityAndGroups) {
    SceneObject* canvas = makeCanvas("canvas");
    canvas->addComponent<CanvasGroup>()->alpha = 0.5f;
    SceneObject* panel = SceneObject::create("panel", canvas).get();
    CanvasGroup* inner = panel->addComponent<CanvasGroup>();
    inner->alpha = 0.5f;
    Image* image = makeImage("image", panel, {0, 0}, {10, 10})->getComponent<Image>();
    image->color = {1, 0.5f, 1, 0.8f};
    image->setTint({0.5f, 1, 1, 1});
    image->alphaMultiplier = 0.5f;
    // Red is 1 × 0.5 and green 0.5 × 1. Alpha is 0.8 × 0.5 for the image and 0.5 for each of the
    // two groups, so 0.1. Disabling one group doubles it to 0.2, while the stored colour keeps its
    // 0.8.
    EXPECT_EQ(image->displayColor(), (Color{0.5f, 0.5f, 1, 0.1f}));
    inner->setEnabled(false);
    EXPECT_FLOAT_EQ(image->displayColor().a, 0.2f);
    EXPECT_EQ(image->color.a, 0.8f);

    Text* label = SceneObject::create("label", panel)->addComponent<Text>();
    label->text = "<color=#31C6D4>12</color> left";
    EXPECT_EQ(label->text, "<color=#31C6D4>12</color> left");
}

TEST_F(VisualTest, FillAmountIsKeptInRange) {
    Image* image = SceneObject::create("i")->addComponent<Image>();
    // NaN needs its own case: comparisons with it are false, so a plain clamp could let it
    // through.
    for (auto [set, expected] : std::vector<std::pair<float, float>>{
             {0.3f, 0.3f}, {-1, 0}, {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}}) {
        image->setFillAmount(set);
        EXPECT_EQ(image->fillAmount(), expected) << set;
    }
}

TEST_F(VisualTest, RootCanvasIsTheScreen) {
    Screen::setSize(720, 1280);
    SceneObject* root = makeCanvas("root");
    SceneObject* inner = makeCanvas("inner", 0, root);
    inner->rect().size = {100, 50};
    SceneObject* full = SceneObject::create("full", root).get();
    full->rect().stretch = true;
    EXPECT_TRUE(root->getComponent<Canvas>()->isRoot());
    EXPECT_FALSE(inner->getComponent<Canvas>()->isRoot());
    // The root reports the screen size, while the nested canvas keeps its own rectangle.
    EXPECT_EQ(root->getComponent<Canvas>()->size(), (Vector2{720, 1280}));
    EXPECT_EQ(full->rectSize(), (Vector2{720, 1280}));
    EXPECT_EQ(inner->getComponent<Canvas>()->size(), (Vector2{100, 50}));
    // The size is shared state and would carry over into other tests.
    Screen::reset();
}

}  // namespace engine::test
