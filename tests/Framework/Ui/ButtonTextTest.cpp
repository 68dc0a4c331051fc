/*
 * Checks a button whose label and extra graphics share a text colour block, and a node that
 * switches between two such buttons. The builder sets a fade time of 0, so the tests read tints
 * right after a state change without running frames. The label decides whether the extras are
 * tinted: without one they keep whatever tint they had.
 */
#include "Framework/Ui/ButtonText.h"

#include <gtest/gtest.h>

#include "Engine/Image.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonTextNode.h"
#include "tests/Engine/UiFixture.h"

namespace Quorin {
namespace {

using engine::Color;
using engine::Image;
using engine::SceneObject;
using engine::Text;

class ButtonTextTest : public engine::test::EngineTest {
protected:
    // Builds the whole button while it is inactive and activates it last, so enabling sees the
    // final settings. The label object exists in both variants; the flag decides only whether the
    // button is told about it.
    ButtonText* make(const char* name, bool withLabel) {
        SceneObject* canvas = engine::test::makeCanvas("canvas");
        SceneObject* b = engine::test::makeImage(name, canvas, {0, 0}, {100, 40});
        SceneObject* labelObj = SceneObject::create("label", b).get();
        Text* label = labelObj->addComponent<Text>();
        // The field holds the picture of the latest button, so a second call replaces it.
        extra = engine::test::makeImage("extra", b, {0, 0}, {10, 10})->getComponent<Image>();
        b->setActive(false);
        auto* button = b->addComponent<ButtonText>();
        if (withLabel) button->m_Text = label;
        button->listExtraGraphic = {extra};
        // Without syncing, the extras take their colour from the button's own blocks and not from
        // its tint.
        button->syncColorTint = false;
        button->m_TextColorBlock.pressedColor = {1, 0, 0, 1};
        button->m_TextColorBlock.fadeDuration = 0;
        b->setActive(true);
        return button;
    }
    Image* extra = nullptr;
};

TEST_F(ButtonTextTest, LabelAndExtrasFollowTheState) {
    ButtonText* b = make("b", true);
    b->onPointerDown({});
    EXPECT_EQ(b->uiText()->tint(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(extra->tint(), (Color{1, 0, 0, 1}));
    b->setText("Buy");
    EXPECT_EQ(b->uiText()->text, "Buy");
    // Disabling resets the label and the extras to white at once, although the button was still
    // pressed.
    b->setEnabled(false);
    EXPECT_EQ(b->uiText()->tint(), Color::white());
    EXPECT_EQ(extra->tint(), Color::white());
}

TEST_F(ButtonTextTest, WithoutALabelNothingButTheButtonIsTinted) {
    ButtonText* b = make("b", false);
    // A green that no state of the button uses shows whether the extra was written to at all, by a
    // press or by the reset on disable.
    extra->setTint({0, 1, 0, 1});
    b->onPointerDown({});
    EXPECT_NE(b->target()->tint(), Color::white());  // the button's own picture still follows
    EXPECT_EQ(extra->tint(), (Color{0, 1, 0, 1}));
    b->setEnabled(false);
    EXPECT_EQ(extra->tint(), (Color{0, 1, 0, 1}));
    // Setting a text without a label has to be accepted and must not create one.
    b->setText("ignored");
    EXPECT_EQ(b->uiText(), nullptr);
}

TEST_F(ButtonTextTest, NodeShowsOneVersionAndLabelsBoth) {
    auto* node = SceneObject::create("node")->addComponent<ButtonTextNode>();
    node->buttonPositive = make("yes", true);
    node->buttonNegative = make("no", true);
    // Both labels are set whichever button is showing, so switching later needs no further text
    // update.
    node->setText("Go");
    EXPECT_EQ(node->buttonNegative->uiText()->text, "Go");
    node->setPositive(false);
    EXPECT_FALSE(node->buttonPositive->owner()->activeSelf());
    EXPECT_TRUE(node->buttonNegative->owner()->activeSelf());
    node->setInactive();
    EXPECT_FALSE(node->buttonNegative->owner()->activeSelf());
}

}  // namespace
}  // namespace Quorin
