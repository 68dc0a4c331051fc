/*
 * Checks that a button's extra graphics follow its state, either with the button's own colours or
 * with a separate colour block that fades by itself. The fixture builds an inactive button with
 * two extra pictures, and the tests pick the mode before activating it where the mode matters.
 * Pointer handlers are called directly and the tints read at once or after a number of frames.
 */
#include "Framework/Ui/ButtonMultiGraphic.h"

#include <gtest/gtest.h>

#include "Engine/Image.h"
#include "Engine/Time.h"
#include "tests/Engine/UiFixture.h"

namespace Quorin {
namespace {

using engine::ButtonState;
using engine::Color;
using engine::Image;
using engine::SceneObject;

// The grey level of the default pressed colour, which the default disabled colour shares at a
// lower alpha.
constexpr float kPressed = 200 / 255.0f;

class ButtonMultiGraphicTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* canvas = engine::test::makeCanvas("canvas");
        SceneObject* b = engine::test::makeImage("button", canvas, {0, 0}, {100, 40});
        icon = engine::test::makeImage("icon", b, {0, 0}, {20, 20})->getComponent<Image>();
        frame = engine::test::makeImage("frame", b, {0, 0}, {20, 20})->getComponent<Image>();
        // The component is added to an inactive object so that its list and colours are in place
        // before enabling applies them.
        b->setActive(false);
        button = b->addComponent<ButtonMultiGraphic>();
        // The null in the middle is deliberate: it must be skipped without keeping the graphic
        // after it from being tinted.
        button->listExtraGraphic = {icon, nullptr, frame};
    }
    void press() { button->onPointerDown({}); }
    void release() { button->onPointerUp({}); }

    ButtonMultiGraphic* button = nullptr;
    Image* icon = nullptr;
    Image* frame = nullptr;
};

TEST_F(ButtonMultiGraphicTest, SyncedExtrasTakeTheButtonsColourTimesItsMultiplier) {
    engine::ButtonColors colors;
    colors.multiplier = 2;
    button->setColors(colors);
    button->owner()->setActive(true);
    press();
    // With the multiplier of 2 the red channel is 200 / 255 * 2 = 1.57. The product is not clamped
    // to 1, and the tint has it without a frame being run.
    const Color expected = Color{kPressed, kPressed, kPressed, 1} * 2;
    EXPECT_EQ(button->target()->tint(), expected);
    EXPECT_EQ(icon->tint(), expected);  // above 1, as for the button's own picture
    EXPECT_GT(frame->tint().r, 1);
    EXPECT_EQ(frame->tint().a, 2);  // alpha is multiplied too
}

TEST_F(ButtonMultiGraphicTest, OwnBlockFadesOnRealTimeAndClearsToWhite) {
    button->syncColorTint = false;
    button->m_ExtraColorBlock.pressedColor = Color{0.2f, 0.4f, 0.6f, 0.5f};
    button->m_ExtraColorBlock.colorMultiplier = 0.5f;
    button->m_ExtraColorBlock.fadeDuration = 0.1f;
    button->owner()->setActive(true);
    EXPECT_EQ(icon->tint(), Color::white() * 0.5f);  // enabling applies the normal colour at once

    engine::Time::setTimeScale(0);  // a paused game still fades its buttons
    press();
    step(6);  // 0.05 s
    // The target is 0.2 * 0.5 = 0.1 and the start 0.5. After 0.05 s of a 0.1 s fade the value is
    // 0.3.
    EXPECT_NEAR(icon->tint().r, 0.3f, 0.02f);  // half-way from 0.5 to 0.1
    // Together 14 frames, about 0.117 s, so the fade has ended and the tint must equal the target
    // exactly.
    step(8);
    EXPECT_EQ(icon->tint(), (Color{0.1f, 0.2f, 0.3f, 0.25f}));
    EXPECT_EQ(frame->tint(), icon->tint());

    release();
    step(2);
    // The release fade is two frames old here. If it kept running beside the new one, the two
    // would write different tints to the same graphic.
    button->setInteractable(false);  // a new fade replaces the running one
    step(20);
    EXPECT_EQ(icon->tint(), button->m_ExtraColorBlock.disabledColor * 0.5f);

    button->owner()->setActive(false);  // cleared at once
    EXPECT_EQ(icon->tint(), Color::white());
    EXPECT_EQ(frame->tint(), Color::white());
    engine::Time::setTimeScale(1);
}

TEST_F(ButtonMultiGraphicTest, NormalColourChangeReappliesAtOnce) {
    button->owner()->setActive(true);
    // Changes the normal colour alone; the pressed colour checked below must keep its default. No
    // frame is run before the tint is read.
    button->setColorTintNormal({1, 0, 0, 1});
    EXPECT_EQ(button->colors().normal, (Color{1, 0, 0, 1}));
    EXPECT_EQ(button->colors().pressed, (Color{kPressed, kPressed, kPressed, 1}));
    EXPECT_EQ(icon->tint(), (Color{1, 0, 0, 1}));
    button->setActive(false);
    EXPECT_FALSE(button->owner()->activeSelf());
}

TEST(ColorBlockTest, DefaultsAndStateColours) {
    ColorBlock b;
    EXPECT_EQ(b.normalColor, Color::white());
    EXPECT_EQ(b.highlightedColor, (Color{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1}));
    EXPECT_EQ(b.selectedColor, b.highlightedColor);
    EXPECT_EQ(b.disabledColor, (Color{kPressed, kPressed, kPressed, 128 / 255.0f}));
    EXPECT_EQ(b.fadeDuration, 0.1f);
    // A value outside the known states falls back to black. The multiplier applies to that too and
    // scales alpha, hence the 2 further down.
    EXPECT_EQ(b.colorFor(static_cast<ButtonState>(9)), Color::black());
    b.colorMultiplier = 2;
    EXPECT_EQ(b.colorFor(static_cast<ButtonState>(9)), (Color{0, 0, 0, 2}));
}

}  // namespace
}  // namespace Quorin
