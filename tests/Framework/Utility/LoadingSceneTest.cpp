#include "Framework/Utility/LoadingScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Application.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Clock.h"
#include "Engine/PrefStore.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Slider.h"
#include "Engine/TemplateStore.h"
#include "Engine/Time.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/SceneNames.h"
#include "Host/GameScenes.h"
#include "Framework/Utility/SettingsStore.h"
#include "Helper/TimedRewardManager.h"
#include "Popup/PopupStory.h"
#include "Popup/PopupTemplates.h"
#include "tests/Framework/Utility/StartupFixture.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin {
namespace {

using engine::SceneObject;

class LoadingSceneTest : public test::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::Trace::setEnabled(true);
        engine::Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
        GameScenes::registerAll();
        SceneObject::instantiate(*engine::TemplateStore::load(std::string(PopupTemplates::kHubPath)));
        ASSERT_NE(CanvasGlobal::instance(), nullptr);
    }

    // A loader with `parts` inactive objects, set up before it is created, as the scene has it.
    LoadingScene* makeLoader(int parts) {
        SceneObject* canvas = SceneObject::create("LoadingCanvas").get();
        group = canvas->addComponent<engine::CanvasGroup>();
        SceneObject* barObject = SceneObject::create("Bar", canvas).get();
        bar = barObject->addComponent<engine::Slider>();
        bar->setValue(0.5f);
        SceneObject* object = SceneObject::create("LoadingScene").get();
        object->setActive(false);
        auto* loader = object->addComponent<LoadingScene>();
        loader->rootCanvas = group;
        loader->loadingBar = bar;
        loader->countLogin = GameScenes::countLogin;
        objects.clear();
        for (int i = 0; i < parts; ++i) {
            SceneObject* part = SceneObject::create("Part" + std::to_string(i), canvas).get();
            part->setActive(false);
            objects.push_back(part);
            loader->objectsToLoad.emplace_back(part);
        }
        object->setActive(true);
        return loader;
    }

    // Steps frame by frame until the loader enters the game (at most 12 s), noting, as frames
    // counted from the loader's creation, when each part turned active, the first frame with the
    // bar above 0, and the entering frame.
    void runToEnter() {
        const std::int64_t origin = engine::Time::frameCount();
        activeAt.assign(objects.size(), -1);
        barStart = enterFrame = -1;
        traces.clear();
        for (int frame = 1; frame <= 1440 && enterFrame < 0; ++frame) {
            step();
            const auto now = static_cast<int>(engine::Time::frameCount() - origin);
            for (std::size_t i = 0; i < objects.size(); ++i)
                if (activeAt[i] < 0 && objects[i]->activeSelf()) activeAt[i] = now;
            if (barStart < 0 && bar->value() > 0) barStart = now;
            if (traced("loading: enter game frame " + std::to_string(engine::Time::frameCount()))) enterFrame = now;
        }
    }
    bool traced(const std::string& line) const { return std::find(traces.begin(), traces.end(), line) != traces.end(); }

    test::TempPrefStore prefs;
    std::vector<std::string> traces;
    engine::CanvasGroup* group = nullptr;
    engine::Slider* bar = nullptr;
    std::vector<SceneObject*> objects;
    std::vector<int> activeAt;
    int barStart = -1, enterFrame = -1;
};

// 120 frames a second: 0.1 s is 12 frames, 5 s of loading 600. The routine starts on frame 1.
TEST_F(LoadingSceneTest, ActivatesItsPartsOneEveryTenthThenFillsTheBarOverTheLoadingTime) {
    struct Case {
        int parts;
        std::vector<int> activeAt;
        int barStart;
    };
    for (const Case& c : {Case{0, {}, 2}, Case{4, {1, 13, 25, 37}, 50}}) {
        SCOPED_TRACE(c.parts);
        engine::PrefStore::setInt(std::string(SettingsStore::kTutorialPresentedKey), 1);
        makeLoader(c.parts);
        EXPECT_EQ(bar->value(), 0.5f) << "untouched before the first frame";
        runToEnter();
        EXPECT_EQ(activeAt, c.activeAt);
        EXPECT_EQ(barStart, c.barStart);
        // The first frame at which more than 5 s of frame time have been counted: the 600th, as
        // the frame time in float is a hair above 1/120 s.
        EXPECT_EQ(enterFrame - barStart, 599);
        EXPECT_EQ(bar->value(), 1.0f);
        step(10);
        for (SceneObject* o : {SceneObject::findRoot("LoadingScene"), SceneObject::findRoot("LoadingCanvas")})
            if (o) SceneObject::destroy(o);
        step();
    }
}

TEST_F(LoadingSceneTest, BarFillsInProportionAndTheStoreAnnouncementEndsTheWait) {
    engine::PrefStore::setInt(std::string(SettingsStore::kTutorialPresentedKey), 1);
    makeLoader(0);
    step(2);  // frame 2: the first fill, one frame of 5 s
    EXPECT_NEAR(bar->value(), 1.0f / 600, 1e-5);
    step(299);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3);
    EXPECT_FALSE(traced("scene load: Lobby"));
    EventBus::TriggerEvent(IapItemLoadedEvent{});
    step();
    EXPECT_EQ(bar->value(), 1.0f);
    step();
    EXPECT_TRUE(traced("scene load: Lobby"));
}

// Entering the game counts the daily login quest, on the first run as on every later one.
TEST_F(LoadingSceneTest, EnteringCountsTheDailyLoginQuest) {
    engine::Clock::set(*engine::DateTime::make(2024, 3, 13, 12));
    PersistenceAsset registry;
    auto login = std::make_shared<QuestAsset>();
    login->timedInfo = {TimedRewardId::QdLogin, TimedStyle::FixedHour, 0, 2, TimedCycle::Daily};
    registry.listQuestAsset.push_back(login);
    TimedRewardManager::lateInit();
    for (bool firstRun : {true, false}) {
        SCOPED_TRACE(firstRun);
        TimedRewardManager::clearRemainingReward(TimedRewardId::QdLogin);
        engine::Clock::advance(24 * 3600);
        makeLoader(0);
        runToEnter();
        ASSERT_GT(enterFrame, 0);
        EXPECT_EQ(TimedRewardManager::getRewardSnapshot(TimedRewardId::QdLogin, false).availableCount, 1);
        step(2);
        for (SceneObject* o : {SceneObject::findRoot("LoadingScene"), SceneObject::findRoot("LoadingCanvas")})
            if (o) SceneObject::destroy(o);
        step();
    }
    registry.listQuestAsset.clear();
    TimedRewardManager::lateInit();
    engine::Clock::useSystemTime();
}

// The first run marks the story as presented and opens the story popup over the fading loading
// screen, loading no scene; the next run loads the main scene in the background, and the loading
// screen outlives its scene for a 0.3 s fade, then goes.
TEST_F(LoadingSceneTest, FirstRunOpensTheStoryLaterRunsEnterTheMainScene) {
    const std::size_t loadsBefore = engine::SceneManager::loadsDone();
    makeLoader(2);
    step();
    runToEnter();
    ASSERT_GT(enterFrame, 0);
    EXPECT_TRUE(SettingsStore::hasPresentedTutorial());
    EXPECT_TRUE(traced("popup open: PopupStory"));
    ASSERT_NE(CanvasGlobal::instance()->popupCache().count(CanvasGlobal::cacheKey<PopupStory>(std::nullopt)), 0u);
    step(30);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    step(40);
    EXPECT_EQ(group->alpha, 0.0f) << "faded out over 0.5 s";
    step(600);
    EXPECT_EQ(engine::SceneManager::loadsDone(), loadsBefore) << "no scene is loaded on the first run";

    // The next start of the app.
    prefs.reopen();
    engine::Runtime::reset();
    traces.clear();
    runner = SceneObject::create("InitScript")->addComponent<InitScript>(InitScript::StartupPlan{});
    SceneObject::instantiate(*engine::TemplateStore::load(std::string(PopupTemplates::kHubPath)));
    makeLoader(2);
    engine::Handle<SceneObject> canvas(group->owner());
    EXPECT_TRUE(canvas->isPersistent());
    step();
    runToEnter();
    ASSERT_GT(enterFrame, 0);
    EXPECT_FALSE(traced("popup open: PopupStory"));
    EXPECT_FALSE(traced("scene load: Lobby")) << "a background load comes a frame later";
    step();
    EXPECT_TRUE(traced("scene load: Lobby"));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneNames::lobby);
    ASSERT_TRUE(canvas) << "the loading screen covers the new scene's first frames";
    EXPECT_EQ(group->alpha, 1.0f);
    step(18);
    ASSERT_TRUE(canvas);
    EXPECT_GT(group->alpha, 0.0f);
    step(22);
    EXPECT_FALSE(canvas) << "gone after its 0.3 s fade";
}

TEST_F(LoadingSceneTest, LoadingTimeAndConsent) {
    EXPECT_EQ(LoadingScene::getLoadingTime(), 5.0f);
    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    EXPECT_EQ(LoadingScene::getLoadingTime(), 5.0f);
    engine::Application::setPlatform(engine::RuntimePlatform::IPhone);
    EXPECT_EQ(LoadingScene::getLoadingTime(), 10.0f);
    engine::Application::setPlatform(engine::RuntimePlatform::Linux);

    LoadingScene* loader = makeLoader(0);
    const std::string key(LoadingScene::kConsentKey);
    loader->consentAgreed();
    prefs.reopen();
    EXPECT_EQ(engine::PrefStore::getInt(key, -1), 1);
    loader->consentDenied();
    prefs.reopen();
    EXPECT_EQ(engine::PrefStore::getInt(key, -1), 0);
}

}  // namespace
}  // namespace Quorin
