#include "Framework/Ui/TutorialDirector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Button.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Image.h"
#include "Engine/Input.h"
#include "Engine/TemplateStore.h"
#include "Engine/Time.h"
#include "Framework/Ui/TouchDownOneTime.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {
namespace {

// Journals its hooks as "hook:index@frame".
class RecordingTutorial : public TutorialDirector {
public:
    // Static: the hooks start inside instantiate.
    static inline std::vector<std::string>* journal = nullptr;

protected:
    void note(const std::string& what) {
        if (journal) journal->push_back(what + "@" + std::to_string(engine::Time::frameCount()));
    }
    void onShowTut(int index) override { note("show:" + std::to_string(index)); }
    void onTutAppear(int index) override { note("appear:" + std::to_string(index)); }
    void onHideTut(int index) override { note("hide:" + std::to_string(index)); }
    void onEndedOrSkipped() override {
        note("end");
        TutorialDirector::onEndedOrSkipped();
    }
};

// A touch on the game under the overlay.
class GameTouch : public engine::Component, public engine::PointerDownHandler {
public:
    int touches = 0;
    void onPointerDown(const engine::PointerEvent&) override { ++touches; }
};

struct Step {
    float delay = 0;
    bool pauseSerie = false;
    bool instantFadeOut = false;
};

class TutorialDirectorTest : public PopupTest, public EventListener<IngameTutorialEvent> {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        SceneObject* game = engine::test::makeImage("Game", canvas, {0, 0}, {1080, 1920});
        gameTouch = game->addComponent<GameTouch>();
        EventBus::AddListener<IngameTutorialEvent>(this);
    }
    void TearDown() override {
        EventBus::RemoveListener<IngameTutorialEvent>(this);
        RecordingTutorial::journal = nullptr;
        engine::TemplateStore::unregister(kPath);
        engine::Time::setTimeScale(1);
        PopupTest::TearDown();
    }
    void OnEvent(IngameTutorialEvent e) override { raised.push_back(e.action); }

    // The overlay made from its template under the canvas, as the hub makes it; each step is an
    // inactive panel with a skip button at (300, 600).
    RecordingTutorial* make(std::vector<Step> steps) {
        engine::TemplateStore::registerTemplate(kPath, [steps](SceneObject& root) {
            root.rect().stretch = true;
            auto* director = root.addComponent<RecordingTutorial>();
            SceneObject* catcher = SceneObject::create("TouchCatcher", &root).get();
            catcher->rect().stretch = true;
            auto* touch = catcher->addComponent<TouchDownOneTime>();
            touch->image = catcher->addComponent<engine::Image>();
            director->touchReceiver = touch;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                SceneObject* panel = SceneObject::create("Step" + std::to_string(i), &root).get();
                panel->rect().stretch = true;
                auto* item = panel->addComponent<TutorialItem>();
                item->delay = steps[i].delay;
                item->pauseSerie = steps[i].pauseSerie;
                item->instantFadeOut = steps[i].instantFadeOut;
                item->canvasGroup = panel->addComponent<engine::CanvasGroup>();
                SceneObject* skip = engine::test::makeImage("Skip", panel, {300, 600}, {100, 100});
                item->buttonSkip = skip->addComponent<engine::Button>();
                panel->setActive(false);
                director->tutorialItems.emplace_back(item);
            }
        });
        RecordingTutorial::journal = &events;
        auto* made = SceneObject::instantiate(*engine::TemplateStore::load(kPath)->getComponent<RecordingTutorial>(), canvas);
        made->onTutEndedOrSkipped = [this] { ++ended; };
        made->onCompleteAStep = [this](int index) { completed.push_back(index); };
        overlay = made->owner();
        return made;
    }
    SceneObject* panel(int i) const { return overlay->findChild("Step" + std::to_string(i)); }
    float alpha(int i) const { return panel(i)->getComponent<engine::CanvasGroup>()->alpha; }
    static void touch() { engine::Input::click({0, 0}); }
    static void skip() { engine::Input::click({300, 600}); }
    // Frames until the step's panel is active and fully shown, at most `limit`.
    int framesUntilShown(int i, int limit) {
        for (int n = 1; n <= limit; ++n) {
            step();
            if (panel(i)->activeSelf() && alpha(i) == 1.0f) return n;
        }
        return -1;
    }

    static inline const std::string kPath = "Tutorials/TutorialDirectorTest";
    engine::Handle<SceneObject> overlay;
    GameTouch* gameTouch = nullptr;
    std::vector<TutorialAction> raised;
    std::vector<int> completed;
    int ended = 0;
};

// Touches count only after strictly more than 0.7 s of game time and never while a step is on
// its way in; each later step waits its delay plus 0.3 s; the last touch ends the tutorial 0.5 s
// later.
TEST_F(TutorialDirectorTest, TouchesAdvanceOnlyAfterTheGuardAndOnceAStepIsShown) {
    RecordingTutorial* tutorial = make({{0}, {0.5f}});
    const auto start = frame();
    EXPECT_EQ(raised, std::vector<TutorialAction>{TutorialAction::Open});
    EXPECT_EQ(events, std::vector<std::string>{at("show:0", start)});
    EXPECT_TRUE(tutorial->isShowingStep);

    const int shown = framesUntilShown(0, 60);
    EXPECT_TRUE(shown >= 36 && shown <= 39) << shown;  // 0.3 s fade-in, a frame or two of set-up
    EXPECT_FALSE(tutorial->isShowingStep);
    step(80 - static_cast<int>(frame() - start));  // 0.67 s: visible, but within the guard
    touch();
    step();
    EXPECT_EQ(tutorial->currentStep, 0) << "inside 0.7 s";
    EXPECT_EQ(gameTouch->touches, 0) << "the catcher takes the touch";
    step(5);
    touch();
    const auto accepted = frame() + 1;
    step();
    EXPECT_EQ(tutorial->currentStep, 1);
    EXPECT_EQ(completed, std::vector<int>{0});

    // Step 1 waits 0.5 + 0.3 s; touches on its way in are ignored.
    step(50);
    touch();
    step();
    EXPECT_EQ(tutorial->currentStep, 1);
    EXPECT_FALSE(panel(0)->activeSelf()) << "step 0 faded out over 0.3 s";
    EXPECT_FALSE(panel(1)->activeSelf()) << "still within its delay";
    ASSERT_GT(framesUntilShown(1, 200), 0);
    const int total = static_cast<int>(frame() - accepted);
    EXPECT_TRUE(total >= 132 && total <= 136) << total << " frames: 0.8 s delay and 0.3 s fade";

    touch();
    const auto last = frame() + 1;
    step();
    EXPECT_EQ(completed, (std::vector<int>{0, 1}));
    EXPECT_EQ(ended, 0);
    touch();
    step(58);
    EXPECT_TRUE(overlay);
    step(2);
    EXPECT_FALSE(overlay) << "destroyed 0.5 s after the last touch";
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(completed, (std::vector<int>{0, 1}));
    std::vector<std::string> hooks;
    for (const std::string& e : events)
        if (e.rfind("end", 0) == 0 || e.rfind("hide", 0) == 0) hooks.push_back(e);
    EXPECT_EQ(hooks, (std::vector<std::string>{at("hide:0", accepted), at("hide:1", last), at("end", last + 60)}));
}

// Step delays and fades run on real time: with the game frozen the steps still come.
TEST_F(TutorialDirectorTest, StepsAppearWhileTheTimeScaleIsZero) {
    engine::Time::setTimeScale(0);
    step();
    RecordingTutorial* tutorial = make({{0.5f}, {0}});
    const int shown = framesUntilShown(0, 200);
    EXPECT_TRUE(shown >= 96 && shown <= 99) << shown;  // 0.5 s delay, 0.3 s fade
    EXPECT_FALSE(tutorial->isShowingStep);
    // The guard and the end are on game time.
    touch();
    step();
    EXPECT_EQ(tutorial->currentStep, 0);
    engine::Time::setTimeScale(1);
    step(90);
    tutorial->checkToShowNextTut();
    EXPECT_EQ(tutorial->currentStep, 1);
    engine::Time::setTimeScale(0);
    const int next = framesUntilShown(1, 200);
    EXPECT_TRUE(next >= 72 && next <= 75) << next;  // 0.3 s after the touch, then 0.3 s fade
}

TEST_F(TutorialDirectorTest, AnInstantFadeOutBringsTheNextStepAtOnceWithoutAFade) {
    RecordingTutorial* tutorial = make({{0, false, true}, {2.0f}});
    step(100);
    ASSERT_EQ(alpha(0), 1.0f);
    touch();
    step();
    ASSERT_EQ(tutorial->currentStep, 1);
    step(2);
    EXPECT_FALSE(panel(0)->activeSelf()) << "gone at once";
    EXPECT_TRUE(panel(1)->activeSelf()) << "no delay of its own";
    EXPECT_EQ(alpha(1), 1.0f) << "no fade";
    step();
    EXPECT_FALSE(tutorial->isShowingStep);
}

// A pausing step lets touches through to the game and waits for code to move it on.
TEST_F(TutorialDirectorTest, APausingStepPassesTouchesToTheGame) {
    RecordingTutorial* tutorial = make({{0, true}, {0}});
    step(100);
    touch();
    step();
    EXPECT_EQ(gameTouch->touches, 1);
    EXPECT_EQ(tutorial->currentStep, 0);
    tutorial->checkToShowNextTut();
    EXPECT_EQ(tutorial->currentStep, 1);
    step(80);
    touch();
    step();
    EXPECT_EQ(gameTouch->touches, 1) << "the catcher takes touches again";
    EXPECT_EQ(completed, (std::vector<int>{0, 1}));
}

// A skip ends the tutorial like the last touch, ignoring the guard and a step on its way in,
// without counting the step; the end happens once whatever comes after.
TEST_F(TutorialDirectorTest, SkipEndsTheTutorialOnce) {
    RecordingTutorial* tutorial = make({{0}, {0}, {0}});
    step(100);
    touch();
    step(45);  // step 1 is fading in
    ASSERT_TRUE(tutorial->isShowingStep);
    ASSERT_TRUE(panel(1)->activeSelf());
    skip();
    step();
    EXPECT_TRUE(tutorial->isEnding());
    tutorial->skipTut();
    tutorial->checkToShowNextTut();
    step(30);
    EXPECT_LT(alpha(1), 1.0f) << "the skipped step fades out";
    step(31);
    EXPECT_FALSE(overlay);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(completed, std::vector<int>{0});
}

}  // namespace
}  // namespace Quorin::test
