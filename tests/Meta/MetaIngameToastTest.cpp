/*
 * Checks when MetaIngameToast shows a toast: at the first round outside the endless dungeon, and
 * on an elite kill. Each test sets the stage before it builds the battle, then reads the message
 * from the popup shown by the hub. The trace lines are searched as well, since the first-round
 * text must also be written there.
 */
#include "Meta/MetaIngameToast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Popup/PopupIngameToast.h"
#include "tests/Meta/BattleHudFixture.h"

namespace Quorin::test {
namespace {

class MetaIngameToastTest : public BattleHudTest {
protected:
    void makeToasts() {
        makeBattle([](SceneObject& root) { SceneObject::create("Toasts", &root)->addComponent<MetaIngameToast>(); });
    }
    PopupIngameToast* toast() const { return hub->shownPopup<PopupIngameToast>(); }
    bool traced(std::string_view text) const {
        return std::any_of(traces.begin(), traces.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};

TEST_F(MetaIngameToastTest, FirstRoundToastOutsideTheEndlessDungeonOnly) {
    struct Case {
        std::int32_t stageId;
        bool toast;
    };
    // Stage 3001 is the endless dungeon; 5 and 1001 stand for the stages that do get the toast.
    for (const Case c : {Case{5, true}, Case{1001, true}, Case{3001, false}}) {
        SCOPED_TRACE(c.stageId);
        GameSession::setStageId(c.stageId, 0);
        makeToasts();
        stepUntilRound(1);
        ASSERT_EQ(toast() != nullptr, c.toast);
        if (c.toast) {
            EXPECT_EQ(toast()->message, MetaIngameToast::kFirstRoundText);
            EXPECT_TRUE(traced(std::string("toast: ") + std::string(MetaIngameToast::kFirstRoundText)));
            // The life time is read from the toast while it is still open; the extra 0.1 s lets
            // the closing finish.
            stepSeconds(toast()->lifeTime + 0.1);
            EXPECT_EQ(toast(), nullptr) << "its template's life time";
        }
        stepUntilRound(2);
        EXPECT_EQ(toast(), nullptr) << "later rounds say nothing";
        // The old battle has to go before the next case builds another, or two components would
        // answer the same round.
        SceneObject::destroy(battle);
        step();
    }
}

TEST_F(MetaIngameToastTest, EveryEliteKillHasItsToast) {
    // The endless dungeon has no first-round toast, so the toast found after the event can only
    // come from the kill.
    GameSession::setStageId(3001, 0);
    makeToasts();
    stepSeconds(2);
    EventBus::TriggerEvent(OnKilledEliteEnemyEvent{});
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->message, MetaIngameToast::kEliteKillText);
    EXPECT_FALSE(toast()->onBackPress()) << "the back key does nothing";
}

}  // namespace
}  // namespace Quorin::test
