/*
 * Runs the animated label frame by frame and records each new text with its frame, to check both
 * the order and the spacing.
 */
#include "Framework/Utility/UiTextLoading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

class UiTextLoadingTest : public engine::test::EngineTest {};

// One step every 0.3 s from the first frame: 0, 1, 2, 3 dots, then 0 again.
TEST_F(UiTextLoadingTest, CyclesZeroToThreeDotsEveryThreeTenths) {
    auto object = engine::SceneObject::create("Label");
    auto* text = object->addComponent<engine::Text>();
    auto* loading = object->addComponent<UiTextLoading>();
    // Set before the first step, because the first frame already writes the text.
    loading->textLoading = text;
    EXPECT_EQ(text->text, "") << "nothing before the first frame";

    // Each change and the frame it came in.
    std::vector<std::string> seen;
    std::vector<int> frames;
    // Changes come at frames 1, 37, 73, 109, 145 and 181. The next would be at 217, so 200 frames
    // give exactly six.
    for (int frame = 1; frame <= 200; ++frame) {
        step();
        // The empty check comes first because back() on an empty vector is undefined.
        if (seen.empty() || text->text != seen.back()) {
            seen.push_back(text->text);
            frames.push_back(frame);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading",
                                              "Loading."}));
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(frames[0], 1);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i] - frames[i - 1], 36) << "0.3 s at 120 frames a second, step " << i;
    }

    object->setActive(false);
    object->setActive(true);
    // 80 frames cover two periods of 36, so a running animation would have changed the text.
    step(80);
    EXPECT_EQ(text->text, "Loading.") << "a deactivation ends the animation";
}

}  // namespace
}  // namespace Quorin
