/*
 * Drives InitScript through start-up frame by frame and checks what runs, in which frame and in
 * which order. Most cases use a plan of steps and managers that write "what@frame" to a shared
 * journal, which is then compared with the expected list; others load the game's real first scene
 * or run the real plan's managers against a temporary store. The sequence under test is init in
 * the creation frame, lateInit one frame later, and completion with the queued actions one frame
 * after that. A test must set the clock's origin before the initializer is created, or the frame
 * numbers in the journal are off.
 */
#include "Framework/Utility/InitScript.h"
#include "Framework/Utility/SessionRecorder.h"
#include "Framework/Utility/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/Input.h"
#include "Engine/Log.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "Framework/Ad/AdManager.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/DateUtility.h"
#include "Framework/Utility/Device.h"
#include "Helper/GameStartupPlan.h"
#include "Host/GameScenes.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/AttendanceEventManager.h"
#include "Helper/CurrencyStore.h"
#include "Helper/DungeonManager.h"
#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"
#include "Helper/ResearchManager.h"
#include "Helper/TowerManager.h"
#include "Helper/UserProfile.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Framework/Utility/StartupFixture.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin {
namespace {

using engine::Handle;
using engine::SceneObject;
using Journal = std::vector<std::string>;

// Every entry is "what@frame", the frame counted from the initializer's creation frame.
struct Clock {
    // Frame count at which the initializer is created. With an origin of 40, a step run while the
    // count is 42 is noted as "@2".
    std::int64_t origin = 0;
    Journal journal;
    void note(const std::string& what) { journal.push_back(what + "@" + std::to_string(engine::Time::frameCount() - origin)); }
};

// A data manager that counts its calls and notes them. The counters show whether a store started
// twice, even after the journal has been cleared.
struct RecordingManager : DataManager {
    RecordingManager(std::string n, Clock& c) : name(std::move(n)), clock(&c) {}
    void init() override {
        ++inits;
        clock->note(name + ".init");
    }
    void lateInit() override {
        ++lateInits;
        clock->note(name + ".late");
    }
    std::string name;
    // Not owned; the fixture's clock has to outlive the manager.
    Clock* clock;
    int inits = 0, lateInits = 0;
};

class InitScriptTest : public test::StartupSettingsTest {
protected:

    // The step keeps a view of the name and the fixture's address, so the name must outlive the
    // plan, as the string literals passed here do.
    InitScript::StartupStep noting(std::string_view name) {
        return {name, [this, name] { clock.note(std::string(name)); }};
    }
    // Builds a new plan on each call, with two entries in every list so that order can be seen.
    // The managers are shared by pointer, so their counters carry on from one plan to the next
    // within a test.
    InitScript::StartupPlan plan() {
        InitScript::StartupPlan p;
        p.initSteps = {noting("settings"), noting("stamina")};
        p.dataManagers = {&first, &second};
        p.lateSteps = {noting("profile"), noting("ads")};
        p.outsideServices = {noting("analytics"), noting("reserved")};
        return p;
    }
    // The initializer on a fresh active object, created at once (outside a frame).
    InitScript* create(InitScript::StartupPlan p) {
        // The origin is taken before addComponent because the init steps already run inside that
        // call and note their frame.
        clock.origin = engine::Time::frameCount();
        return SceneObject::create("init")->addComponent<InitScript>(std::move(p));
    }
    static bool contains(const Journal& j, const std::string& s) { return std::find(j.begin(), j.end(), s) != j.end(); }

    // Declared ahead of the managers that point to it, so it is built first and destroyed last.
    Clock clock;
    RecordingManager first{"first", clock}, second{"second", clock};
};

// The init steps run in the creation frame, the late steps one frame later, completion with the
// queued actions one frame after that; each list in its fixed order. The outside services run one
// a frame from frame 1 (their order against the late steps within a frame is free).
TEST_F(InitScriptTest, StartsInThreeFramesInTheFixedOrder) {
    // Both ways of creation must give the same journal; only the way the origin is found differs.
    for (bool createdBySceneLoad : {false, true}) {
        // Removes the previous pass's initializer, which would otherwise still be the instance and
        // make the new one remove itself.
        engine::Runtime::reset();
        clock.journal.clear();
        InitScript* script = nullptr;
        if (createdBySceneLoad) {
            // Lets some frames pass so that the creation frame is not simply the first frame after
            // the reset.
            step(3);
            engine::SceneManager::registerScene("InitScriptTest.First",
                                                [&] { script = SceneObject::create("init")->addComponent<InitScript>(plan()); });
            engine::SceneManager::loadAsync("InitScriptTest.First");
            // The origin must be known before the step, since the init steps run while the scene
            // is being loaded within it.
            clock.origin = engine::Time::frameCount() + 1;  // loaded at the end of the next frame
            step();
        } else {
            script = create(plan());
        }
        ASSERT_NE(script, nullptr);
        const char* label = createdBySceneLoad ? "created by a scene load" : "created at once";
        EXPECT_EQ(InitScript::instance(), script) << label;
        EXPECT_TRUE(script->owner()->isPersistent()) << label;
        EXPECT_EQ(clock.journal, (Journal{"settings@0", "stamina@0", "first.init@0", "second.init@0"})) << label;

        // Queued before completion, so nothing runs yet. The empty action between A and B must
        // neither throw when the queue runs nor disturb the order of the other two.
        script->waitForInitializationComplete([&] { clock.note("A"); });
        script->waitForInitializationComplete({});
        script->waitForInitializationComplete([&] { clock.note("B"); });
        clock.journal.clear();
        step();
        EXPECT_FALSE(script->isInitializationComplete()) << label;
        Journal frame1 = clock.journal;
        // The service's place among the late steps is not fixed, so it is taken out of a copy
        // before the exact comparison. The journal itself stays whole and is searched for the
        // service afterwards.
        frame1.erase(std::remove(frame1.begin(), frame1.end(), "analytics@1"), frame1.end());
        EXPECT_EQ(frame1, (Journal{"profile@1", "ads@1", "first.late@1", "second.late@1"})) << label;
        EXPECT_TRUE(contains(clock.journal, "analytics@1")) << label;

        clock.journal.clear();
        step();
        EXPECT_TRUE(script->isInitializationComplete()) << label;
        Journal frame2 = clock.journal;
        // The second outside service falls in the completion frame, and its place relative to the
        // queued actions is left open in the same way.
        frame2.erase(std::remove(frame2.begin(), frame2.end(), "reserved@2"), frame2.end());
        EXPECT_EQ(frame2, (Journal{"A@2", "B@2"})) << label;
        EXPECT_TRUE(contains(clock.journal, "reserved@2")) << label;

        // After completion an action runs inside the call; an empty one is ignored.
        clock.journal.clear();
        script->waitForInitializationComplete([&] { clock.note("C"); });
        script->waitForInitializationComplete({});
        EXPECT_EQ(clock.journal, (Journal{"C@2"})) << label;
        step(3);
        // The counters are not reset between the two passes, so the totals are 1 and then 2. The
        // three extra frames before this would reveal a start-up that runs again after completion.
        EXPECT_EQ(first.inits, createdBySceneLoad ? 2 : 1);  // one start-up per case
        EXPECT_EQ(first.lateInits, createdBySceneLoad ? 2 : 1);
    }
}

TEST_F(InitScriptTest, AnActionQueuedByAQueuedActionRunsAtOnce) {
    InitScript* script = create(plan());
    // The script must already count as complete while it runs its queue, or the inner call would
    // append to the list that is being run.
    script->waitForInitializationComplete([&] {
        clock.note("outer");
        script->waitForInitializationComplete([&] { clock.note("inner"); });
        clock.note("outer end");
    });
    clock.journal.clear();
    step(2);
    Journal actions;
    // Only the entries of the two actions are kept, since the steps and services of the same
    // frames are noted in the journal too.
    for (const auto& e : clock.journal)
        if (e.rfind("outer", 0) == 0 || e.rfind("inner", 0) == 0) actions.push_back(e);
    // Inner stands between the two outer notes, which shows that it ran within the call and was
    // not put off until the outer action returned.
    EXPECT_EQ(actions, (Journal{"outer@2", "inner@2", "outer end@2"}));
}

TEST_F(InitScriptTest, AppliesTheEngineSettingsAndSilencesTheLog) {
    std::vector<std::string> logged;
    // The sink is in place before the initializer exists, so an empty list at the end means that
    // the log was switched off, not that nobody was listening.
    engine::Log::setSink([&](engine::Log::Level, std::string_view, std::string_view m) { logged.emplace_back(m); });
    // Set before creation because start-up takes the device's height and orientation from the
    // screen; 1080 by 2400 is taller than wide, hence Portrait.
    engine::Screen::setSize(1080, 2400);
    create(plan());
    EXPECT_EQ(engine::Application::targetFrameRate(), 120);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    EXPECT_EQ(engine::Tweens::tweenCapacity(), 1000);
    EXPECT_EQ(engine::Tweens::sequenceCapacity(), 200);
    EXPECT_EQ(Device::screenOrientation(), Orientation::Portrait);
    EXPECT_EQ(Device::screenHeight(), 2400);
    EXPECT_FALSE(engine::Log::enabled());
    engine::Log::error("test", "discarded");
    EXPECT_TRUE(logged.empty());
    // The sink refers to a local vector, so it has to be removed before the test returns.
    engine::Log::setSink({});
}

// The first scene loaded again: the copy's object is gone at the end of that frame, the first
// initializer stays, and no store starts twice.
TEST_F(InitScriptTest, ASecondCopyRemovesItselfAndStartsNothing) {
    // Points to the object made by the latest load of the scene. It reads as none once that object
    // is gone, which is how the copy's removal is seen.
    Handle<SceneObject> lastMade;
    engine::SceneManager::registerScene("InitScriptTest.Reloaded", [&] {
        lastMade = SceneObject::create("init");
        lastMade->addComponent<InitScript>(plan());
    });
    clock.origin = engine::Time::frameCount();
    engine::SceneManager::load("InitScriptTest.Reloaded");
    InitScript* original = InitScript::instance();
    ASSERT_NE(original, nullptr);
    // Lets the first start-up finish, including its last outside service in frame 2, so that a
    // later journal entry could come only from the copy.
    step(3);
    clock.journal.clear();

    engine::SceneManager::loadAsync("InitScriptTest.Reloaded");
    step();
    EXPECT_FALSE(lastMade);
    EXPECT_EQ(InitScript::instance(), original);
    // Gives the copy as many frames as a whole start-up needs; a late step or a service that it
    // had scheduled would show up in the journal.
    step(3);
    EXPECT_TRUE(clock.journal.empty());
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(first.lateInits, 1);
    EXPECT_TRUE(original->isInitializationComplete());
}

// What a failing step leaves behind: an unguarded init or lateInit step ends start-up for good;
// an outside service is guarded; a failing queued action stops the queue but not completion.
TEST_F(InitScriptTest, FailingStepsStopWhereTheyFail) {
    // Makes a step that throws as soon as it is run, for insertion at a chosen place in a plan.
    auto throwing = [](std::string_view name) -> InitScript::StartupStep {
        return {name, [] { throw std::runtime_error("step failed"); }};
    };
    // One failure: edit changes a fresh plan, failQueuedAction puts a throwing action ahead of A,
    // and completes is the expected end state. The lists ran and notRan name journal entries that
    // must be present or absent; entries in neither list are not checked.
    struct Case {
        const char* name;
        std::function<void(InitScript::StartupPlan&)> edit;
        bool failQueuedAction;
        bool completes;
        std::vector<std::string> ran, notRan;
    };
    // A failing init step sits after "settings", so stamina, the managers, the late steps and even
    // the outside services never run. A failing late step sits after "profile"; the services run
    // apart from it and still reach reserved@2. A failing service uses up frame 1 itself, which
    // moves analytics to frame 2 and reserved to frame 3, while A still runs in frame 2.
    const std::vector<Case> cases = {
        {"init step", [&](auto& p) { p.initSteps.insert(p.initSteps.begin() + 1, throwing("bad")); }, false, false,
         {"settings@0"},
         {"stamina@0", "first.init@0", "profile@1", "analytics@1", "A@2"}},
        {"late step", [&](auto& p) { p.lateSteps.insert(p.lateSteps.begin() + 1, throwing("bad")); }, false, false,
         {"second.init@0", "profile@1", "analytics@1", "reserved@2"},
         {"ads@1", "first.late@1", "A@2"}},
        {"outside service", [&](auto& p) { p.outsideServices.insert(p.outsideServices.begin(), throwing("bad")); },
         false, true,
         {"analytics@2", "reserved@3", "A@2"},
         {}},
        {"queued action", [](auto&) {}, true, true, {"second.late@1"}, {"A@2"}},
    };
    for (const auto& c : cases) {
        engine::Runtime::reset();
        clock.journal.clear();
        auto p = plan();
        c.edit(p);
        // An init step that throws does not throw out of this call: the component still exists and
        // can be asked whether start-up completed.
        InitScript* script = create(std::move(p));
        // Queued ahead of A, so its exception is what keeps A from running although completion is
        // still reached.
        if (c.failQueuedAction) script->waitForInitializationComplete([] { throw std::runtime_error("action failed"); });
        script->waitForInitializationComplete([&] { clock.note("A"); });
        // Five frames reach past the latest expected entry, reserved@3, so an entry that is absent
        // now is not merely late.
        step(5);
        EXPECT_EQ(script->isInitializationComplete(), c.completes) << c.name;
        for (const auto& e : c.ran) EXPECT_TRUE(contains(clock.journal, e)) << c.name << ": " << e;
        for (const auto& e : c.notRan) EXPECT_FALSE(contains(clock.journal, e)) << c.name << ": " << e;
        // Start-up switches the log off; it is switched on again before the next case.
        engine::Log::setEnabled(true);
    }
}

// The game's own first scene, as the host runs it: three traced start-up frames, the initializer
// and the ad manager kept through scene loads, and scheduled callbacks hosted by the initializer.
TEST_F(InitScriptTest, TheGamesFirstSceneStartsUpAndHostsScheduledCallbacks) {
    Journal traced;
    engine::Trace::setEnabled(true);
    // Keeps only trace lines that begin with "startup:". Calling rfind with position 0 tests the
    // beginning of the line and nowhere else.
    engine::Trace::setSink([&](std::string_view line) {
        if (line.rfind("startup:", 0) == 0) traced.emplace_back(line);
    });
    // registerAll returns the name of the scene to load first. This load creates the initializer
    // at once, so the "frame 0" line is traced before any step.
    engine::SceneManager::load(GameScenes::registerAll());
    ASSERT_NE(InitScript::instance(), nullptr);
    // The four switches are joined with "or", so the check fails if the registered scene turns on
    // even one of them.
    EXPECT_FALSE(InitScript::instance()->skipAllAds || InitScript::instance()->unlockAllHeroes ||
                 InitScript::instance()->unlockAllRelics || InitScript::instance()->unlockAllStages);
    step(3);
    EXPECT_EQ(traced, (Journal{"startup: init done frame 0", "startup: lateInit frame 1", "startup: complete frame 2"}));
    EXPECT_TRUE(InitScript::instance()->isInitializationComplete());
    ASSERT_NE(AdManager::instance(), nullptr);
    EXPECT_TRUE(AdManager::instance()->owner()->isPersistent());
    ASSERT_NE(SoundManager::instance(), nullptr);
    EXPECT_TRUE(SoundManager::instance()->owner()->isPersistent());
    // The music source has to live on, like the manager that uses it, so it is checked in addition
    // to the persistent owner.
    EXPECT_TRUE(SoundManager::instance()->musicSource);
    ASSERT_NE(SessionRecorder::instance(), nullptr);
    EXPECT_TRUE(SessionRecorder::instance()->owner()->isPersistent());
    CanvasGlobal* hub = CanvasGlobal::instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->owner()->isPersistent());

    int ran = 0;
    // The callback is scheduled just before the scene is loaded again; it survives only if its
    // host is an object that persists through the load.
    StringUtility::scheduledCallback(0.05f, [&] { ++ran; });
    engine::SceneManager::load(GameScenes::registerAll());  // a scene change does not stop it
    step(5);
    EXPECT_EQ(CanvasGlobal::instance(), hub) << "the scene's second hub removed itself";
    // The delay is not over after five frames and is over by the seventh. Ten more frames then
    // show that the callback fires once and does not repeat.
    EXPECT_EQ(ran, 0);
    step(2);
    EXPECT_EQ(ran, 1);
    step(10);
    EXPECT_EQ(ran, 1);
}

// On a fresh install the game's data managers read their defaults and write only what the level
// records and the relic formation grant (hero 7 owned, the formation's defaults stored) and the
// attendance events' start at midnight of the first day.
TEST(InitScriptGamePlan, DataManagersStartInOrderAndWriteOnlyTheirGrants) {
    test::TempPrefStore store;
    // The currencies are shared instances that outlive a test, so they are reset at both ends to
    // keep balances from passing between tests.
    test::resetAllCurrencies();
    const InitScript::StartupPlan plan = GameStartupPlan::make();
    // The vectors compare addresses, so the plan must hold these very instances in this order. A
    // manager added to or moved in the plan needs the same change here.
    const std::vector<DataManager*> expected{
        &DiamondCurrency::instance(),           &GoldCurrency::instance(),
        &FreeAdTicketCurrency::instance(),      &GoldenKeyCurrency::instance(),
        &MagicRuneCurrency::instance(),         &TimeRuneCurrency::instance(),
        &GoldDungeonTicketCurrency::instance(), &SoulDungeonTicketCurrency::instance(),
        &TimeDungeonTicketCurrency::instance(), &HeroManager::instance(),
        &RelicManager::instance(),              &TowerManager::instance(),
        &AttendanceEventManager::instance(),    &ResearchManager::instance(),
        &DungeonManager::instance()};
    EXPECT_EQ(plan.dataManagers, expected);
    // Half past three in the afternoon, so that a start saved as midnight can be told apart from
    // one saved as the current time.
    engine::Clock::set({2024, 3, 15, 15, 30});

    // Every init comes before the first lateInit, as in a real start-up, so a lateInit may rely on
    // other managers having been initialized.
    for (DataManager* m : plan.dataManagers) m->init();
    for (DataManager* m : plan.dataManagers) m->lateInit();
    EXPECT_EQ(GoldDungeonTicketCurrency::value(), 1);
    EXPECT_EQ(GoldCurrency::value(), 0);
    EXPECT_EQ(HeroManager::sCurrentPick->currentId, 7);
    const std::string today = DateUtility::toSavedText({2024, 3, 15});
    // Only entries that were written out survive the reopening. The map is compared as a whole, so
    // an additional key fails the test just as a missing one does.
    store.reopen();
    EXPECT_EQ(test::committedEntries(store.file()),
              (std::map<std::string, std::string>{{"LevelHelper_HeroHelper_7", "1"},
                                                  {"LevelHelper_TowerHelper_1", "1"},
                                                  {"FormationDefault_CurrentPick_RelicHelperFormationHelper", "1"},
                                                  {"Formation1_CurrentPick_RelicHelperFormationHelper", "AQ=="},
                                                  {"AttendanceEventInitialized", "1"},
                                                  {"AttendanceEventStart_Attendance14Day", today},
                                                  {"AttendanceEventStart_Attendance7Day", today}}));
    // The fixed time is global and would otherwise stay in force for the tests that follow.
    engine::Clock::useSystemTime();
    test::resetAllCurrencies();
}

// The profile is loaded in the late step, before the ad manager starts, and writes nothing.
TEST(InitScriptGamePlan, LateStepLoadsTheProfileFirst) {
    test::TempPrefStore store;
    // Drops a user left by an earlier test; without this, the later non-null check would not prove
    // that the step loaded the profile.
    UserProfile::releaseMainUser();
    const InitScript::StartupPlan plan = GameStartupPlan::make();
    ASSERT_FALSE(plan.lateSteps.empty());
    EXPECT_EQ(plan.lateSteps.front().name, "UserProfile::initMainUser");
    // Calling an empty function would throw, so the test stops here with a clear failure instead.
    ASSERT_TRUE(plan.lateSteps.front().run);
    plan.lateSteps.front().run();
    ASSERT_NE(UserProfile::mainUser(), nullptr);
    EXPECT_EQ(UserProfile::mainUser()->username, UserProfile::kDefaultUsername);
    // The default username is held in memory only: loading a profile that was never saved must not
    // create one in the store.
    EXPECT_TRUE(test::committedEntries(store.file()).empty());
    UserProfile::releaseMainUser();
}

}  // namespace
}  // namespace Quorin
