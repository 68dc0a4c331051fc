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

}  // namespace
}  // namespace Quorin
