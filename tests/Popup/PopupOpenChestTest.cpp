/*
 * Checks how a chest's rewards are put together, granted and shown. A list consists of the
 * package's fixed lines multiplied by the chest count, random hero and relic draws, and extra
 * lines at the end. Granting is separate from showing: the rewards are drawn and saved first, then
 * handed to the popup, which plays its opening and passes them to the reward list. Closing that
 * list closes the chest and calls the listener. The tests replace the package in the shared
 * registry to keep the fixed part predictable, and the purchase test restarts the stores to see
 * what was really committed.
 */
#include "Popup/PopupOpenChest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "Helper/PackageRewardService.h"
#include "Popup/ItemPackageNonIap.h"
#include "Popup/PopupListPackageReward.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Popup/RewardPopupFixture.h"

namespace Quorin::test {
namespace {

class PopupOpenChestTest : public RewardPopupTest {
protected:
    // The chest's own package made plain, so only the draws are random.
    void setPackage(PackageType type, std::vector<PackageItem> lines) {
        // Changes the registry's own entry, so call it before the popup is shown or the rewards
        // are granted. Null entries are skipped.
        for (const auto& p : registry.listProductPackage)
            if (p && p->packageType == type) p->listPackage = std::move(lines);
    }
    // Whatever is not a hero is looked up as a relic, so pass only hero or relic lines with a
    // registered id. Gold or diamond lines have to be filtered out first.
    HeroGrade gradeOf(const PackageItem& line) const {
        return line.rewardType == RewardType::Hero ? registry.getHero(line.itemId)->grade
                                                   : registry.getRelic(line.itemId)->grade;
    }
    // Turns the lines into tuples that can be compared with ==. Order counts: the same rewards in
    // another order are a different shape.
    static std::vector<std::tuple<RewardType, int, int>> shape(const std::vector<PackageItem>& list) {
        std::vector<std::tuple<RewardType, int, int>> out;
        for (const PackageItem& l : list) out.emplace_back(l.rewardType, l.amount, l.itemId);
        return out;
    }
    // Adds up amounts, not lines, so the result does not depend on whether equal draws were
    // merged.
    static int total(const std::vector<PackageItem>& list, RewardType type) {
        int n = 0;
        for (const PackageItem& l : list)
            if (l.rewardType == type) n += l.amount;
        return n;
    }
};

TEST_F(PopupOpenChestTest, TwoChestsGiveThePackageTwiceTwoHeroDrawsTwoRelicDrawsAndTheExtraLines) {
    setPackage(PackageType::NormalChest, {PackageItem(RewardType::Gold, 100, 0)});
    // Two chests double the fixed line, so 100 gold becomes 200, while the extra 5 diamonds set
    // below are a line of their own at the end.
    PopupOpenChest* popup = hub->showPopupOpenChest(PackageType::NormalChest, 2);
    popup->setAdditionalItem({PackageItem(RewardType::Diamond, 5, 0)});
    // The draws are random, so one list proves little; fifty lists from the same popup test the
    // limits.
    for (int i = 0; i < 50; ++i) {
        const std::vector<PackageItem> list = popup->buildListReward();
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front().rewardType, RewardType::Gold);
        EXPECT_EQ(list.front().amount, 200);
        EXPECT_EQ(list.back().rewardType, RewardType::Diamond);
        // Normal-chest heroes are Magic to Epic (1-3 cards below Rare, else 1-2); relics Common
        // to Epic (1-2 cards below Rare, else 1).
        EXPECT_GE(total(list, RewardType::Hero), 2);
        // Two hero draws of at most 3 cards give 6; two relic draws of at most 2 give 4. The lower
        // limit is 2 for both, one card for each draw.
        EXPECT_LE(total(list, RewardType::Hero), 6);
        EXPECT_GE(total(list, RewardType::Relic), 2);
        EXPECT_LE(total(list, RewardType::Relic), 4);
        for (const PackageItem& line : list)
            if (line.rewardType == RewardType::Hero || line.rewardType == RewardType::Relic) {
                EXPECT_LT(gradeOf(line), HeroGrade::Legendary) << "never Legendary or Mythic from a normal chest";
                // The count includes the line itself, so 1 means no other line has its type and
                // id. Two draws of the same hero with 1 and 2 cards must come out as one line of
                // 3.
                EXPECT_EQ(std::count_if(list.begin(), list.end(),
                                        [&](const PackageItem& l) { return l.rewardType == line.rewardType && l.itemId == line.itemId; }),
                          1)
                    << "draws of one item merge";
            }
    }
}

TEST_F(PopupOpenChestTest, OnlyTheSpecialChestYieldsMythic) {
    // Builds up to 20 lists of 20 chests each, 400 chests in all, and stops at the first Mythic.
    // The sample has to stay large: with few draws the special chest could fail the test by bad
    // luck alone.
    const auto mythicSeen = [this](PackageType type) {
        // An empty package leaves only drawn lines, which gradeOf needs: a gold line would be
        // looked up as a relic.
        setPackage(type, {});
        PopupOpenChest* popup = hub->showPopupOpenChest(type, 20);
        bool seen = false;
        for (int i = 0; i < 20 && !seen; ++i)
            for (const PackageItem& line : popup->buildListReward())
                seen = seen || gradeOf(line) == HeroGrade::Mythic;
        // Closed so that the next chest type gets a popup of its own.
        popup->Close();
        step(2);
        return seen;
    };
    EXPECT_FALSE(mythicSeen(PackageType::PremiumChest));
    EXPECT_TRUE(mythicSeen(PackageType::SpecialChest));
}

TEST_F(PopupOpenChestTest, TheOpeningShowsWhatWasGrantedAndItsDismissalClosesTheChest) {
    setPackage(PackageType::PremiumChest, {PackageItem(RewardType::Gold, 100, 0)});
    GoldCurrency::setValue(0, true);
    // The gold is there before any popup exists. From here on the popup only displays these lines.
    const std::vector<PackageItem> granted = PopupOpenChest::grantRewards(PackageType::PremiumChest, 1);
    EXPECT_EQ(GoldCurrency::value(), 100);
    PopupOpenChest* popup = hub->showPopupOpenChest(PackageType::PremiumChest, 1);
    popup->setGrantedRewards(granted);
    bool closed = false;
    popup->setOnClosedListener([&closed] { closed = true; });
    EXPECT_TRUE(popup->nodeChestModel->item2->activeSelf());
    EXPECT_FALSE(popup->nodeChestModel->item1->activeSelf());
    EXPECT_FALSE(popup->onBackPress()) << "the back key is refused";
    // The explosion starts between 1.95 and 2.05 seconds. The chest is still visible then and is
    // gone by 2.25, when the reward list is up.
    stepSeconds(1.95f);
    EXPECT_FALSE(popup->fxExplosion->activeSelf());
    EXPECT_FALSE(hub->isAlreadyShown<PopupListPackageReward>());
    stepSeconds(0.1f);
    EXPECT_TRUE(popup->fxExplosion->activeSelf());
    EXPECT_TRUE(popup->chest->activeSelf());
    stepSeconds(0.2f);
    EXPECT_FALSE(popup->chest->activeSelf());
    PopupListPackageReward* list = hub->shownPopup<PopupListPackageReward>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(shape(list->listReward), shape(granted)) << "the list shows the granted lines";
    EXPECT_EQ(total(list->listReward, RewardType::Hero) > 0, true);
    stepSeconds(1);
    EXPECT_FALSE(closed);
    // Time alone did not close the chest. Dismissing the list sets off the chest's own close and
    // then the listener, hence several steps.
    list->Close();
    step(3);
    EXPECT_TRUE(closed) << "the caller goes on once the list is dismissed";
    EXPECT_FALSE(hub->isAlreadyShown<PopupOpenChest>());
    // A second grant by the opening would make this 200.
    EXPECT_EQ(GoldCurrency::value(), 100) << "granted once";
}

// A chest bought is drawn and granted in the commit that pays for it: killed before its opening
// ends, the restart finds the price, the limit, the quests and every card; with that commit
// refused it finds none of them.
TEST_F(PopupOpenChestTest, AChestBoughtIsGrantedInThePayingCommit) {
    setPackage(PackageType::SpecialChest, {PackageItem(RewardType::Gold, 100, 0)});
    // Counts each item as owned (0 or 1) plus its reserve cards, so a draw raises the sum by its
    // amount whichever way it is stored. Two cards of an unowned hero may become one ownership and
    // one reserve card: 0 + 0 turns into 1 + 1.
    const auto held = [this] {
        std::map<std::pair<RewardType, int>, int> cards;
        for (const auto& h : registry.listHero)
            cards[{RewardType::Hero, h->id}] =
                HeroManager::sLevel->isOwned(h->id) + HeroManager::sReserveCard->getReservedCards(h->id);
        for (const auto& r : registry.listRelic)
            cards[{RewardType::Relic, r->id}] =
                RelicManager::sLevel->isOwned(r->id) + RelicManager::sReserveCard->getReservedCards(r->id);
        return cards;
    };
    // The quest's key is part of the same purchase, so refusing this one entry shows whether the
    // price, limit and cards fall with it.
    const std::string questKey = TimedRewardManager::remainingKey(TimedRewardId::QdOpenSpecialChest1);
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "killed");
        DiamondCurrency::setValue(2000, true);
        GoldCurrency::setValue(0, true);
        // A new cell is set up by hand for each round, with the daily limit and a fixed price of
        // 900 diamonds.
        auto* cell = SceneObject::create("Cell")->addComponent<ItemPackageNonIapDailyLimit>();
        cell->packageType = PackageType::SpecialChest;
        cell->timedRewardId = TimedRewardId::SpecialChestDiamond;
        cell->overridePricing = true;
        cell->newPricing = PackagePricing(PriceCurrency::Diamond, 900);
        step();
        const auto limit = [] { return TimedRewardManager::getRewardSnapshot(TimedRewardId::SpecialChestDiamond, false).availableCount; };
        const int limitBefore = limit();
        // Both snapshots come after the balances and the cell are set up, so that only the
        // purchase can make a difference.
        const auto before = committed();
        const auto cardsBefore = held();
        {
            // The refusal ends with this block, so the store accepts writes again by the time of
            // the restart. The optional keeps one code path for both rounds.
            std::optional<RefusedKey> refuse;
            if (refused) refuse.emplace(store.file(), questKey);
            cell->owner()->addComponent<ItemShopChest>()->onClickButtonPurchase(*cell);
        }
        PopupOpenChest* popup = hub->shownPopup<PopupOpenChest>();
        ASSERT_NE(popup, nullptr);
        // Copied before the restart, to know which cards this random draw promised.
        const std::vector<PackageItem> lines = popup->listGranted;
        restart();  // killed at once: the opening never ran
        if (refused) {
            // Comparing the whole store covers the price, the gold, the limit, the quest and the
            // cards at once.
            EXPECT_EQ(committed(), before);
        } else {
            EXPECT_EQ(DiamondCurrency::value(), 1100);
            EXPECT_EQ(GoldCurrency::value(), 100);
            EXPECT_EQ(limit(), limitBefore - 1);
            // The key may be absent from the first snapshot. It then counts as an empty string, so
            // a first write also registers as a change.
            EXPECT_NE(committed()[questKey], before.count(questKey) ? before.at(questKey) : "");
            auto expected = cardsBefore;
            int drawn = 0;
            for (const PackageItem& l : lines)
                if (l.rewardType == RewardType::Hero || l.rewardType == RewardType::Relic) {
                    // Adds the amount to the item's old total but counts the line only once, so
                    // drawn is 2 even when a line holds several cards.
                    expected[{l.rewardType, l.itemId}] += l.amount;
                    ++drawn;
                }
            EXPECT_EQ(drawn, 2) << "one hero and one relic";
            EXPECT_EQ(held(), expected);
        }
        popup->Close();
        step(3);
        // Takes this round's cell out of play before the next round creates its own.
        cell->owner()->setActive(false);
    }
}

TEST_F(PopupOpenChestTest, APackageThatIsNoChestGivesItsOwnLinesAndDrawsNothing) {
    PopupOpenChest* popup = hub->showPopupOpenChest(PackageType::Diamond1, 1);
    EXPECT_FALSE(popup->heroGradeRate);
    EXPECT_FALSE(popup->relicGradeRate);
    const std::vector<PackageItem> list = popup->buildListReward();
    // The service's own list is the yardstick: without grade rates nothing may be added to it, so
    // the sizes must match as well.
    const std::vector<PackageItem> own = PackageRewardService::buildListPackageItem(PackageType::Diamond1, 1);
    ASSERT_EQ(list.size(), own.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].rewardType, own[i].rewardType);
        EXPECT_EQ(list[i].amount, own[i].amount);
    }
    // Long enough for the whole opening. The reward list appears here although no granted rewards
    // were handed over.
    stepSeconds(2.5f);
    EXPECT_TRUE(hub->isAlreadyShown<PopupListPackageReward>());
}

}  // namespace
}  // namespace Quorin::test
