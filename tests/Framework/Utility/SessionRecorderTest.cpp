/*
 * Tests a component that publishes one live instance and keeps data for the session: counts of
 * completed games and home screen visits, the last result and play mode, and a remembered time
 * scale. The first recorder stays published while it lives, and a later one exists beside it
 * unpublished. The time scale test steps frames to see that the scale really governs the engine
 * clock.
 */
#include "Framework/Utility/SessionRecorder.h"

#include <gtest/gtest.h>

#include "Engine/Time.h"
#include "AssetData/Vocabulary/BattleResult.h"
#include "AssetData/Vocabulary/PlayMode.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;

class SessionRecorderTest : public engine::test::EngineTest {};

TEST_F(SessionRecorderTest, FirstLiveRecorderStaysPublished) {
    auto first = SceneObject::create("first");
    SessionRecorder* a = first->addComponent<SessionRecorder>();
    auto second = SceneObject::create("second");
    SessionRecorder* b = second->addComponent<SessionRecorder>();
    EXPECT_EQ(SessionRecorder::instance(), a);
    step();
    EXPECT_TRUE(second);  // a later copy does not destroy itself

    // Destroyed: a recorder made in the same frame already counts it as gone.
    SceneObject::destroy(first.get());
    auto third = SceneObject::create("third");
    // The second recorder is still alive, yet c gets published: a survivor is not promoted, the
    // next one created takes the place.
    SessionRecorder* c = third->addComponent<SessionRecorder>();
    EXPECT_EQ(SessionRecorder::instance(), c);
    step();
    EXPECT_EQ(SessionRecorder::instance(), c);
    (void)b;
}

TEST_F(SessionRecorderTest, CountsAndLastResult) {
    auto o = SceneObject::create("recorder");
    SessionRecorder* r = o->addComponent<SessionRecorder>();
    EXPECT_EQ(r->lastGameResult(), BattleResult::None);
    r->onCompletedGame();
    r->onCompletedGame();
    r->onGoHomeScreen();
    r->setLastGameResult(BattleResult::Win);
    r->setLastSelectedPlayMode(PlayMode::Dungeon);
    EXPECT_EQ(r->completedGameCount(), 2);
    EXPECT_EQ(r->goHomeScreenCount(), 1);
    EXPECT_EQ(r->lastGameResult(), BattleResult::Win);
    EXPECT_EQ(r->lastSelectedPlayMode(), PlayMode::Dungeon);
}

TEST_F(SessionRecorderTest, TimeScaleIsSavedAndRestored) {
    auto o = SceneObject::create("recorder");
    SessionRecorder* r = o->addComponent<SessionRecorder>();
    engine::Time::setTimeScale(1.5f);
    // Nothing remembered yet: the game is not frozen.
    r->restoreSavedTimeScale();
    EXPECT_EQ(engine::Time::timeScale(), 1.5f);

    // Remembers 1.5 before setting 0, so the restore below has a value to return to.
    r->saveTimeScaleNSetNewOne(0);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    step(10);
    // No frame ran before the freeze, and ten frames at scale 0 add nothing.
    EXPECT_EQ(engine::Time::time(), 0.0f);
    r->restoreSavedTimeScale();
    step(12);
    // Twelve frames at 1/120 s and scale 1.5 come to 0.15 s.
    EXPECT_NEAR(engine::Time::time(), 12 * 1.5 / 120, 1e-6);
}

}  // namespace
}  // namespace Quorin
