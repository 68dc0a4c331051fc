/*
 * Types a marked-up line one step per frame and records the visible text after each, then types a
 * second line and skips it.
 */
#include "Engine/TypingText.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "tests/Engine/EngineFixture.h"

namespace engine::test {
namespace {

using TypingTextTest = EngineTest;

TEST_F(TypingTextTest, TypesOneCharacterAStepKeepsTagsWholeAndTellsOnceWhenDone) {
    SceneObject* o = SceneObject::create("line").get();
    auto* text = o->addComponent<Text>();
    auto* typing = o->addComponent<TypingText>();
    int done = 0;
    typing->onFullyShown.add([&done] { ++done; });
    typing->charactersPerSecond = 120;  // one a frame
    // A tag appears whole and uses a step of its own, as does the two-byte "é". Five steps finish
    // the line; the sixth shows that nothing more happens.
    typing->play("a<b>é</b>c");
    EXPECT_EQ(text->text, "");
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        step();
        seen.push_back(text->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a<b>", "a<b>é", "a<b>é</b>", "a<b>é</b>c", "a<b>é</b>c"}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(typing->isTyping());

    typing->play("later");
    step();
    typing->skip();
    // Skipping a finished line must not report it again.
    typing->skip();
    EXPECT_EQ(text->text, "later");
    EXPECT_EQ(done, 2);
    step(10);
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace engine::test
