/*
 * Checks which reward entrances the lobby's World page shows at a given stage progress, and that a
 * tap on each one opens its popup. The fixture registers two attendance events and initialises
 * their manager before a test builds the lobby. Each test then looks entrances up by name, reads
 * their dots once the lobby has settled, and taps them through real input.
 */
#include "Meta/LobbyRewardEntrances.h"

#include <gtest/gtest.h>

#include "AssetData/PersistenceAsset.h"
#include "Helper/AttendanceEventManager.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupListEvent.h"
#include "Popup/PopupQuest.h"
#include "tests/Game/Lobby/LobbyFixture.h"

namespace Quorin::test {
namespace {

class LobbyRewardEntrancesTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        for (AttendanceEventId id : {AttendanceEventId::Attendance14Day, AttendanceEventId::Attendance7Day}) {
            auto event = std::make_shared<EventAttendanceAsset>();
            event->attendanceId = id;
            event->periodActivationDay = 7;
            event->periodInactivationDay = 3;
            // Both events get the same seven rewards of 100 gold, the 14-day one included, as the
            // tests read only visibility and dots.
            event->listReward.assign(7, PackageItem(RewardType::Gold, 100, 0));
            registry.listEventAttendanceAsset.push_back(event);
        }
        AttendanceEventManager::instance().init();
    }
    SceneObject* entrance(const char* name) const {
        SceneObject* o = panel->pageViews[LobbyMainPanel::PAGE_WORLD_INDEX]->owner()->findChild(name);
        // Not an ASSERT, because gtest's fatal checks need a void function; a missing name is
        // reported and null is returned.
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    // Taps the entrance; true when the popup of T opened. The back key closes it again.
    template <typename T>
    bool opens(const char* name) {
        engine::Input::click(centreOf(*entrance(name)));
        step();
        // Read before the back key closes the popup; settling afterwards leaves the page ready for
        // the next call.
        const bool shown = hub->isAlreadyShown<T>();
        engine::Input::pressBackKey();
        settle();
        return shown;
    }

    PersistenceAsset registry;
};

TEST_F(LobbyRewardEntrancesTest, BeforeTheSecondStageTheEventsStayHidden) {
    build(0);
    EXPECT_FALSE(entrance("ButtonEvents")->activeSelf());
    settle();
    EXPECT_TRUE(entrance("ButtonDaily")->findChild("Dot")->activeSelf()) << "today's login reward waits";
    EXPECT_TRUE(barItem(LobbyMainPanel::PAGE_WORLD_INDEX)->findChild("Dot")->activeSelf());
    EXPECT_TRUE(opens<PopupQuest>("ButtonQuest"));
    EXPECT_TRUE(opens<PopupDailyReward>("ButtonDaily"));
}

TEST_F(LobbyRewardEntrancesTest, FromTheSecondStageTheEventsOpen) {
    // One stage reached means the next battle is stage 2, the lowest progress that shows the
    // events; build(0) above is the other side of that limit.
    build(1);
    SceneObject* events = entrance("ButtonEvents");
    EXPECT_TRUE(events->activeSelf());
    settle();
    EXPECT_TRUE(events->findChild("Dot")->activeSelf()) << "both events' first day is ready";
    EXPECT_TRUE(opens<PopupListEvent>("ButtonEvents"));
}

}  // namespace
}  // namespace Quorin::test
