/*
 * Checks that typed text and deletions reach only the focused field, and what each edit reports to
 * onValueChanged. Two fields share a canvas, and focus() moves the typing from one to the other.
 */
#include "Engine/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Engine/UiFixture.h"

namespace engine {
namespace {

using InputFieldTest = test::EngineTest;

TEST_F(InputFieldTest, TypingGoesToTheFieldClickedLastAndDeletesWholeCharacters) {
    SceneObject* canvas = test::makeCanvas("Canvas");
    auto field = [canvas](const char* name, Vector2 at) {
        SceneObject* o = SceneObject::create(name, canvas).get();
        o->rect().size = {200, 80};
        o->setAnchoredPosition(at);
        o->addComponent<Image>();
        auto* f = o->addComponent<InputField>();
        f->textComponent = SceneObject::create("Text", o)->addComponent<Text>();
        return f;
    };
    InputField* a = field("A", {0, 200});
    InputField* b = field("B", {0, -200});
    std::vector<std::string> changes;
    a->onValueChanged.add([&changes](const std::string& t) { changes.push_back(t); });

    InputField::typeText("lost");  // nothing focused yet
    EXPECT_EQ(a->text(), "");
    a->focus();
    // This letter takes two bytes in UTF-8, so a deletion that removed a single byte would leave a
    // broken character behind.
    InputField::typeText("Ж");
    InputField::typeText("x");
    EXPECT_EQ(a->text(), "Жx");
    EXPECT_EQ(a->textComponent->text, "Жx");
    InputField::deleteBack();
    InputField::deleteBack();
    EXPECT_EQ(a->text(), "");
    InputField::deleteBack();  // nothing left: no change
    // Five edits reach the field, but the one on empty text changes nothing and reports nothing,
    // which leaves four entries.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ж", "Жx", "Ж", ""}));

    b->focus();
    InputField::typeText("b");
    EXPECT_EQ(a->text(), "");
    EXPECT_EQ(b->text(), "b");
    a->setTextWithoutNotify("quiet");
    EXPECT_EQ(changes.size(), 4u);
    // The focused field is destroyed and a frame passes, after which focus must be empty and
    // typing must not touch the dead field.
    SceneObject::destroy(b->owner());
    step();
    InputField::typeText("gone");
    EXPECT_EQ(InputField::focused(), nullptr);
}

}  // namespace
}  // namespace engine
