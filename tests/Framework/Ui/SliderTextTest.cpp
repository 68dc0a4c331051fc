/*
 * Checks that a slider's fill picture depends on whether the value is full, and that its caption
 * takes the text it is given.
 */
#include "Framework/Ui/SliderText.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;

class SliderTextTest : public engine::test::EngineTest {};

TEST_F(SliderTextTest, FillPictureSwapsAtFull) {
    SceneObject* o = SceneObject::create("slider").get();
    o->addComponent<engine::Slider>();
    SceneObject::create("caption", o)->addComponent<engine::Text>();
    SceneObject* area = SceneObject::create(std::string(SliderText::kFillAreaName), o).get();
    SceneObject::create("fill", area)->addComponent<engine::Image>();
    auto* s = o->addComponent<SliderTextSpriteTrigger>();
    // The references are found by searching the children, so the whole tree, with the fill under
    // the area of the expected name, must exist first.
    s->resetReferences();
    ASSERT_TRUE(s->slider && s->textProgress && s->imageFill);
    s->unfulfilled = "bar_blue";
    s->fulfilled = "bar_gold";

    struct Case {
        float value;
        const char* sprite;
        float stored;
    };
    // The cases share one slider, so 0 after 1 also proves the picture swaps back; 3 is stored as
    // 1 and counts as full.
    for (const Case& c : {Case{0.999f, "bar_blue", 0.999f}, Case{1, "bar_gold", 1}, Case{0, "bar_blue", 0},
                          Case{3, "bar_gold", 1}}) {
        s->setValue(c.value);
        EXPECT_EQ(s->imageFill->sprite, c.sprite) << c.value;
        EXPECT_FLOAT_EQ(s->value(), c.stored);
    }
    s->setText("3/4");
    EXPECT_EQ(s->textProgress->text, "3/4");
}

}  // namespace
}  // namespace Quorin
