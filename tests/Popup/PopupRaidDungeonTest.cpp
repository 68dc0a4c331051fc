/*
 * Opens the raid popup for a dungeon type with given cleared stages and owned tickets, then checks
 * the choice of tickets, the promised range and the payout. A raid spends the chosen tickets and
 * pays in one commit, so its effect is read from the ticket store, the reward store and the reward
 * list. Gold pays an amount within a range, while the time dungeon pays a fixed half rune per
 * cleared round and ticket.
 */
#include "Popup/PopupRaidDungeon.h"

#include <gtest/gtest.h>

#include "Engine/Button.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Popup/PopupListPackageReward.h"
#include "tests/Popup/WorldPopupFixture.h"

namespace Quorin::test {
namespace {

class PopupRaidDungeonTest : public WorldPopupTest {
protected:
    // Zeroes the tickets of the two other dungeons, so a popup that read the wrong store would own
    // none.
    PopupRaidDungeon* open(DungeonType type, std::int32_t cleared, std::int32_t tickets) {
        DungeonManager::setClearedStageValidated(type, cleared);
        GoldDungeonTicketCurrency::setValue(type == DungeonType::Gold ? tickets : 0, true);
        SoulDungeonTicketCurrency::setValue(type == DungeonType::Soul ? tickets : 0, true);
        TimeDungeonTicketCurrency::setValue(type == DungeonType::Time ? tickets : 0, true);
        hub->showPopupRaidDungeon(type);
        step(2);
        return hub->shownPopup<PopupRaidDungeon>();
    }
};

TEST_F(PopupRaidDungeonTest, TheChosenTicketsStayWithinWhatIsOwned) {
    PopupRaidDungeon* raid = open(DungeonType::Gold, 2, 3);
    EXPECT_EQ(raid->rewardRange(), MinMaxInt(1600, 2400));
    EXPECT_EQ(raid->textRewardAmount->text, "1600 - 2400");
    EXPECT_FALSE(raid->bestScore->owner()->activeSelf());
    EXPECT_FALSE(raid->buttonRaid->interactable());
    struct Step {
        std::int32_t amount;
        std::int32_t chosen;
    };
    // The count carries over from step to step, held between 0 and the 3 owned: 0 - 1 stays 0,
    // then 1, then 1 + 5 is cut to 3, and 3 - 2 gives 1. The two huge steps land on the ends.
    for (const Step& s : {Step{-1, 0}, Step{1, 1}, Step{5, 3}, Step{1, 3}, Step{-2, 1}, Step{-2147483647, 0},
                          Step{2147483647, 3}}) {
        raid->onClickButtonToUpdateTicket(s.amount);
        EXPECT_EQ(raid->ticketCount(), s.chosen) << s.amount;
        EXPECT_EQ(raid->buttonRaid->interactable(), s.chosen > 0);
    }
    EXPECT_EQ(raid->textTicketAmount->text, "3 / 3");
    raid->onClickButtonRaid();
    EXPECT_EQ(raid->ownedTickets(), 0);
    EXPECT_EQ(raid->ticketCount(), 0) << "held to what is left";
}

TEST_F(PopupRaidDungeonTest, ThreeTicketsOverTwoClearedGoldStagesPayFrom4800To7200) {
    // A single payout may fall inside the range by luck, so the raid is repeated with fresh
    // tickets. The bounds are three times the one-ticket range of 1600 to 2400.
    for (int i = 0; i < 12; ++i) {
        PopupRaidDungeon* raid = open(DungeonType::Gold, 2, 3);
        GoldCurrency::setValue(0, true);
        raid->onClickButtonToUpdateTicket(3);
        raid->onClickButtonRaid();
        EXPECT_EQ(GoldDungeonTicketCurrency::value(), 0);
        EXPECT_GE(GoldCurrency::value(), 4800);
        EXPECT_LE(GoldCurrency::value(), 7200);
        const auto* list = hub->shownPopup<PopupListPackageReward>();
        ASSERT_NE(list, nullptr);
        // Three tickets give one summed row, not a row each.
        ASSERT_EQ(list->listReward.size(), 1u);
        EXPECT_EQ(list->listReward[0].rewardType, RewardType::Gold);
        EXPECT_EQ(list->listReward[0].amount, GoldCurrency::value());
        raid->Close();
        step(2);
    }
}

TEST_F(PopupRaidDungeonTest, TheTimeDungeonShowsItsBestRound) {
    PopupRaidDungeon* raid = open(DungeonType::Time, 12, 1);
    EXPECT_TRUE(raid->bestScore->owner()->activeSelf());
    EXPECT_EQ(raid->bestScore->text, "Best round 12");
    EXPECT_EQ(raid->rewardRange(), MinMaxInt(6, 6));
}

// Half a rune per cleared round adds up over the tickets before it is made whole.
TEST_F(PopupRaidDungeonTest, TheTimeRaidMultipliesBeforeItRounds) {
    // Rounded per ticket, the rows would give 0, 0, 3 and 4. Multiplied first, 3 rounds by 3
    // tickets make 4.5 and pay 4, and 5 by 2 make exactly 5.
    const struct {
        std::int32_t best, tickets, runes;
    } cases[] = {{1, 4, 2}, {1, 1, 0}, {3, 3, 4}, {5, 2, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.best) + " x " + std::to_string(c.tickets));
        PopupRaidDungeon* raid = open(DungeonType::Time, c.best, c.tickets);
        TimeRuneCurrency::setValue(0, true);
        raid->onClickButtonToUpdateTicket(c.tickets);
        raid->onClickButtonRaid();
        EXPECT_EQ(TimeDungeonTicketCurrency::value(), 0);
        EXPECT_EQ(TimeRuneCurrency::value(), c.runes);
        raid->Close();
        step(2);
    }
}

// The store refuses the gold, the reward written after the tickets: the tickets stay.
TEST_F(PopupRaidDungeonTest, ARaidIsOneCommit) {
    PopupRaidDungeon* raid = open(DungeonType::Gold, 1, 2);
    GoldCurrency::setValue(0, true);
    raid->onClickButtonToUpdateTicket(2);
    {
        RefusedKey refused(store.file(), GoldCurrency::instance().mPrefKey().key);
        raid->onClickButtonRaid();
    }
    // Reads the stores back from what was committed, since the values in memory could differ after
    // the refusal.
    restartStores();
    EXPECT_EQ(GoldDungeonTicketCurrency::value(), 2);
    EXPECT_EQ(GoldCurrency::value(), 0);
}

}  // namespace
}  // namespace Quorin::test
