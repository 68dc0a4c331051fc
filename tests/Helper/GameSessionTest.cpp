#include "Helper/GameSession.h"

#include <gtest/gtest.h>

#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {
namespace {

TEST(GameSession, TimeScaleIsStoredBeforeTheChangeIsAnnounced) {
    struct Reader : EventListener<OnTimeScaleChangedEvent> {
        float seen = 0;
        void OnEvent(OnTimeScaleChangedEvent) override { seen = GameSession::timeScale(); }
    } reader;
    EXPECT_EQ(GameSession::timeScale(), 1.0f);
    EventBus::AddListener<OnTimeScaleChangedEvent>(&reader);
    GameSession::setTimeScale(3);
    EventBus::RemoveListener<OnTimeScaleChangedEvent>(&reader);
    EXPECT_EQ(reader.seen, 3.0f);
    GameSession::setTimeScale(1);
}

TEST(GameSession, TheStageIdGivesThePlayModeAndTheEndlessRun) {
    const struct {
        int stageId;
        PlayMode mode;
        bool endless;
    } cases[] = {
        {0, PlayMode::None, false},          {-5, PlayMode::None, false},        {1, PlayMode::Stage, false},
        {999, PlayMode::Stage, false},       {1000, PlayMode::Dungeon, false},   {2005, PlayMode::Dungeon, false},
        {2999, PlayMode::Dungeon, false},    {3000, PlayMode::Dungeon, true},    {3001, PlayMode::Dungeon, true},
        {3999, PlayMode::Dungeon, true},     {4000, PlayMode::Dungeon, false},   {9999, PlayMode::Dungeon, false},
        {10000, PlayMode::MagicTower, false},
    };
    for (const auto& c : cases) {
        GameSession::setStageId(c.stageId, 7);
        EXPECT_EQ(GameSession::stageId(), c.stageId);
        EXPECT_EQ(GameSession::mapId(), 7);
        EXPECT_EQ(GameSession::playMode(), c.mode) << c.stageId;
        EXPECT_EQ(GameSession::isModeDungeonEndless(), c.endless) << c.stageId;
    }
    GameSession::setStageId(0, 0);
}

}  // namespace
}  // namespace Quorin
