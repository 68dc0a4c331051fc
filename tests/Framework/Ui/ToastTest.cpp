/*
 * Checks a toast's timing frame by frame and the ways a message can reach it. The toast belongs to
 * the hub, which shows it directly or on behalf of the messenger and the agent. Opacity is sampled
 * after each frame until the toast deactivates, and the fade-in, hold and fade-out lengths are
 * counted from those samples.
 */
#include "Framework/Ui/Toast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/CanvasGroup.h"
#include "Engine/Text.h"
#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {
namespace {

class ToastTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        toast = hub->toast.get();
        ASSERT_NE(toast, nullptr);
        group = toast->canvasGroup.get();
        ASSERT_NE(group, nullptr);
    }
    // The opacity after each frame while the toast is active, at most `frames` frames.
    std::vector<float> watch(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames && toast->owner()->activeSelf(); ++i) {
            step();
            // The frame that deactivates the toast is stored as −1, which no opacity can equal, so
            // it is told apart from a fade that has reached 0.
            out.push_back(toast->owner()->activeSelf() ? group->alpha : -1.0f);
        }
        return out;
    }

    Toast* toast = nullptr;
    engine::CanvasGroup* group = nullptr;
};

// 0.5 s fade-in, the lifetime at full opacity, 0.3 s fade-out, all at 120 frames a second.
TEST_F(ToastTest, FadesInHoldsForItsLifetimeAndFadesOut) {
    step();
    hub->showToast("Not enough gold", 1.5f);
    EXPECT_TRUE(toast->owner()->activeSelf());
    EXPECT_EQ(toast->textMessage->text, "Not enough gold");
    EXPECT_NEAR(group->alpha, 2.0f / 120, 1e-5) << "the first step runs inside show";
    const SceneObject* parent = toast->owner()->parent();
    EXPECT_EQ(parent->child(parent->childCount() - 1), toast->owner()) << "on top";

    std::vector<float> alphas = watch(400);
    const auto firstFull = std::find(alphas.begin(), alphas.end(), 1.0f) - alphas.begin();
    // Sample i comes after i + 2 fade steps, so the 60th step, opacity 1, is sample 58; rounding
    // may push it to 59.
    EXPECT_TRUE(firstFull == 58 || firstFull == 59) << firstFull;  // 60 steps of 2 × t, one inside show
    for (long i = 0; i < firstFull; ++i) EXPECT_NEAR(alphas[i], (i + 2) * 2.0f / 120, 1e-4) << i;
    const auto full = std::count(alphas.begin(), alphas.end(), 1.0f);
    EXPECT_EQ(full, 180) << "1.5 s at full opacity";
    ASSERT_EQ(alphas.back(), -1.0f) << "deactivated at the end";
    // What is left after the ramp, the hold and the closing −1 is the fade-out: 0.3 s is 36
    // frames, or 35 if one falls elsewhere.
    const long fadeOut = static_cast<long>(alphas.size()) - (firstFull + full) - 1;
    EXPECT_TRUE(fadeOut == 35 || fadeOut == 36) << fadeOut;
    EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(ToastTest, ANewToastReplacesTheOneOnScreenAndIsTraced) {
    hub->showToast("first", 1.5f);
    // 90 frames are 0.75 s: past the fade-in and well inside the first toast's hold.
    step(90);
    ASSERT_EQ(group->alpha, 1.0f);
    hub->showToast("second", 0.5f);
    EXPECT_EQ(toast->textMessage->text, "second");
    // One fade step is 2 / 120 ≈ 0.017, so anything above 0.02 would mean the old opacity was
    // carried over.
    EXPECT_LT(group->alpha, 0.02f) << "its own fade-in from 0";
    std::vector<float> alphas = watch(400);
    // 0.5 s in, 0.5 s held, 0.3 s out: the first toast's timing is gone.
    EXPECT_GE(alphas.size(), 155u);
    EXPECT_LE(alphas.size(), 158u);
    EXPECT_NE(std::find(traces.begin(), traces.end(), "toast: first"), traces.end());
    EXPECT_NE(std::find(traces.begin(), traces.end(), "toast: second"), traces.end());

    // From content, through the hub; nothing without a hub.
    auto* messenger = SceneObject::create("Messenger")->addComponent<ToastMessenger>();
    auto* agent = SceneObject::create("Agent")->addComponent<ToastAgent>();
    messenger->showToast("from content");
    EXPECT_EQ(toast->lastMessage(), "from content");
    EXPECT_EQ(toast->lastLifeTime(), 1.5f);
    agent->show("agent");
    EXPECT_EQ(toast->lastMessage(), "agent");
    SceneObject::destroy(hub->owner());
    step();
    ASSERT_EQ(CanvasGlobal::instance(), nullptr);
    // With the hub gone these calls must return quietly; the missing trace shows that no toast
    // took the message.
    messenger->showToast("nobody");
    agent->show("nobody");
    EXPECT_EQ(std::count(traces.begin(), traces.end(), "toast: nobody"), 0);
}

}  // namespace
}  // namespace Quorin::test
