#include "Framework/Utility/SceneTransition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Engine/CanvasGroup.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/TemplateStore.h"
#include "Engine/Time.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Popup/PopupTemplates.h"
#include "tests/Framework/Utility/StartupFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;

class SceneTransitionTest : public test::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        PopupTemplates::registerAll();
        engine::SceneManager::registerScene("TransitionFrom", [] { SceneObject::create("FromRoot"); });
        engine::SceneManager::registerScene("TransitionTo", [] { SceneObject::create("ToRoot"); });
        engine::SceneManager::load("TransitionFrom");
        SceneObject::instantiate(*engine::TemplateStore::load(std::string(PopupTemplates::kHubPath)));
        ASSERT_NE(CanvasGlobal::instance(), nullptr);
        overlay = CanvasGlobal::instance()->groupSceneTransition.get();
        ASSERT_NE(overlay, nullptr);
        ASSERT_FALSE(overlay->owner()->activeSelf()) << "the hub hides it";
        step();
    }

    struct Frame {
        bool active;
        float alpha;
        std::string scene;
    };
    // One entry per frame stepped.
    std::vector<Frame> run(int frames) {
        std::vector<Frame> out;
        for (int i = 0; i < frames; ++i) {
            step();
            out.push_back({overlay->owner()->activeSelf(), overlay->alpha, engine::SceneManager::activeSceneName()});
        }
        return out;
    }
    static int firstFrameIn(const std::vector<Frame>& frames, const std::string& scene) {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i].scene == scene) return static_cast<int>(i);
        return -1;
    }

    engine::CanvasGroup* overlay = nullptr;
};

// Started inside a frame as the game does (from a handler): the fade-in's first step runs in that
// frame. 0.5 s fade-in, 0.5 s stay, 0.3 s fade-out at 120 frames a second.
TEST_F(SceneTransitionTest, FadesInSwitchesUnderTheOverlayHoldsAndFadesOut) {
    int switches = 0;
    std::string sceneAtSwitch;
    float alphaAtSwitch = -1;
    bool started = false;
    engine::Runtime::setPhaseHook(engine::FramePhase::Input, [&] {
        if (std::exchange(started, true)) return;
        SceneTransition::performSceneTransition("TransitionTo", 0.5f, 0.5f, 0.3f, [&] {
            ++switches;
            sceneAtSwitch = engine::SceneManager::activeSceneName();
            alphaAtSwitch = overlay->alpha;
        });
    });
    std::vector<Frame> frames = run(200);
    engine::Runtime::setPhaseHook(engine::FramePhase::Input, {});
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(sceneAtSwitch, "TransitionFrom") << "called before the load";
    EXPECT_EQ(alphaAtSwitch, 1.0f);

    const int switched = firstFrameIn(frames, "TransitionTo");
    ASSERT_GE(switched, 0);
    // The frame after the step that reaches 0.5 s: the 60th, or the 61st when the float sum of
    // the frame times falls a hair short.
    EXPECT_TRUE(switched == 60 || switched == 61) << switched;
    for (int i = 0; i < switched; ++i) {
        EXPECT_TRUE(frames[i].active);
        EXPECT_NEAR(frames[i].alpha, std::min(1.0f, (i + 1) / 60.0f), 1e-4) << i;
    }
    // The overlay stays on over the new scene through the 0.5 s stay, then fades over 0.3 s.
    for (int i = switched; i < switched + 60; ++i) {
        EXPECT_TRUE(frames[i].active) << i;
        EXPECT_EQ(frames[i].alpha, 1.0f) << i;
    }
    int hiddenAt = -1;
    for (int i = switched + 60; i < static_cast<int>(frames.size()); ++i) {
        if (!frames[i].active) {
            hiddenAt = i;
            break;
        }
        EXPECT_LT(frames[i].alpha, 1.0f);
    }
    EXPECT_TRUE(hiddenAt - (switched + 60) == 36 || hiddenAt - (switched + 60) == 37) << hiddenAt - (switched + 60);
    EXPECT_EQ(overlay->alpha, 0.0f);
    EXPECT_TRUE(overlay->owner()->isPersistent());
}

// Zero durations switch at once at full opacity and hide right after the stay; no value is ever
// outside [0, 1] (no division by zero).
TEST_F(SceneTransitionTest, ZeroDurationsSkipTheirFades) {
    SceneTransition::performSceneTransition("TransitionTo", 0, 0.125f, 0);
    EXPECT_TRUE(overlay->owner()->activeSelf());
    EXPECT_EQ(overlay->alpha, 1.0f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "TransitionTo") << "asked outside a frame: loaded at once";
    const SceneObject* parent = overlay->owner()->parent();
    EXPECT_EQ(parent->child(parent->childCount() - 1), overlay->owner()) << "drawn above its siblings";
    std::vector<Frame> frames = run(20);
    for (const Frame& f : frames) EXPECT_TRUE(std::isfinite(f.alpha) && f.alpha >= 0 && f.alpha <= 1);
    EXPECT_TRUE(frames[13].active);
    EXPECT_FALSE(frames[14].active) << "hidden in the frame the 0.125 s stay ends";
    EXPECT_EQ(frames[14].alpha, 1.0f) << "no fade-out step";
}

// The scene change itself is never lost: without a hub there is no overlay, without an
// initializer the scene loads at once.
TEST_F(SceneTransitionTest, ChangesTheSceneWithoutHubOrInitializer) {
    SceneObject::destroy(CanvasGlobal::instance()->owner());
    step();
    ASSERT_EQ(CanvasGlobal::instance(), nullptr);
    SceneTransition::performSceneTransition("TransitionTo", 0.1f, 0.1f, 0.1f);
    step(12);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "TransitionTo");

    SceneObject::destroy(runner->owner());
    step();
    ASSERT_EQ(InitScript::instance(), nullptr);
    int switches = 0;
    SceneTransition::performSceneTransition("TransitionFrom", 0.5f, 0.5f, 0.3f, [&] { ++switches; });
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "TransitionFrom");
}

}  // namespace
}  // namespace Quorin
