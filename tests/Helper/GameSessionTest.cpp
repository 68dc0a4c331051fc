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

TEST(GameSession, PlayModeFollowsTheStageIdsRange) {
    const struct {
        std::int32_t stageId;
        PlayMode mode;
    } cases[] = {{0, PlayMode::None},          {1, PlayMode::Stage},        {999, PlayMode::Stage},
                 {1000, PlayMode::Dungeon},    {9999, PlayMode::Dungeon},   {10000, PlayMode::MagicTower},
                 {-5, PlayMode::None},         {2001, PlayMode::Dungeon},   {2147483647, PlayMode::MagicTower}};
    for (const auto& c : cases) EXPECT_EQ(GameSession::getPlayMode(c.stageId), c.mode) << c.stageId;
}

}  // namespace
}  // namespace Quorin
