/*
 * Follows ritual levels from purchase to chest. Levels are sold strictly in order for magic runes,
 * and ResearchManager keeps the highest one bought, which the popup's rows, the line between them
 * and the lobby entry all reflect. Finishing one ritual unlocks the next. Chests are claimed
 * separately from levels, and premium ones also need a pass, which reaches the popup through a
 * purchase event. The lists are built in the fixture, so prices and rewards are known numbers.
 */
#include "Popup/PopupSoulRitual.h"

#include <gtest/gtest.h>

#include "Engine/Animator.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/Dialog.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/SliderText.h"
#include "Game/Lobby/UiSoulRitual.h"
#include "Meta/IapMeta.h"
#include "Popup/ILvSoulRitual.h"
#include "Popup/PopupListPackageReward.h"
#include "tests/Popup/ProgressionPopupFixture.h"

namespace Quorin::test {
namespace {

constexpr int kPrice = 10;

// Every ritual at its full length, each level for 10 magic runes, chest n holding n diamonds.
class PopupSoulRitualTest : public ProgressionPopupTest {
protected:
    void SetUp() override {
        ProgressionPopupTest::SetUp();
        for (const SoulRitualInfo& info : ResearchManager::soulRitualInfos()) {
            // Each ritual gets as many levels as its info declares; the tests expect 20 for Mage
            // and 30 for Dragon.
            ListSoulRitualAsset& list = registry.mapListSoulRitualAsset[info.ritualType];
            for (int n = 1; n <= info.itemCount; ++n) {
                SoulRitualAsset a;
                a.buffFormation = BuffFormation(BuffType::HeroAttackValue, 1, false);
                a.pricing.priceCurrency = PriceCurrency::MagicRune;
                a.pricing.price = kPrice;
                // A different amount in each chest lets the diamond total tell which chests have
                // paid.
                a.chestReward = PackageItem(RewardType::Diamond, n, 0);
                list.listAsset.push_back(a);
            }
        }
        addProduct(PackageType::SoulRitualMage, "pass.mage", 499);
        MagicRuneCurrency::setValue(1000, true);
    }
    PopupSoulRitual* open(RitualType type) {
        hub->showPopupSoulRitual(type);
        step(2);
        return hub->shownPopup<PopupSoulRitual>();
    }
    // Levels count from 1 and rows from 0, so level 1 is listRows[0]. A level of 0 would wrap to a
    // huge index.
    static ILvSoulRitual& row(PopupSoulRitual& popup, int level) {
        return *popup.listRows[static_cast<std::size_t>(level - 1)];
    }
    // Index of the first active status item: 0 for a level that cannot be bought yet, 1 for the
    // next one on sale, 2 for a bought one, and -1 if none is active.
    static int status(const ILvSoulRitual& r) {
        for (int i = 0; i < 3; ++i)
            if ((i == 0 ? r.nodeStatus->item1 : i == 1 ? r.nodeStatus->item2 : r.nodeStatus->item3)->activeSelf()) return i;
        return -1;
    }
    const PopupListPackageReward* rewardList() const { return hub->shownPopup<PopupListPackageReward>(); }
};

TEST_F(PopupSoulRitualTest, LevelsAreBoughtInTurnAndTheEntryFollows) {
    // The entry is built by hand with no ritual type set, and the counts below show it following
    // Mage. It exists before the popup, so its text must change as purchases are made there.
    UiSoulRitual* entry = engine::SceneObject::create("Entry")->addComponent<UiSoulRitual>();
    entry->sliderProgress = engine::SceneObject::create("Slider")->addComponent<SliderText>();
    entry->sliderProgress->textProgress = entry->sliderProgress->owner()->addComponent<engine::Text>();
    step();
    EXPECT_EQ(entry->sliderProgress->textProgress->text, "0/20");

    PopupSoulRitual* popup = open(RitualType::Mage);
    ASSERT_EQ(popup->listRows.size(), 20u);
    EXPECT_EQ(status(row(*popup, 1)), 1);
    EXPECT_EQ(status(row(*popup, 2)), 0);
    EXPECT_EQ(row(*popup, 7).listTextNumber[0]->text, "7");
    // Levels 1 and 2 carry different kinds of chest: free on the first, premium on the second.
    EXPECT_TRUE(row(*popup, 1).nodeChestFree->isPositive());
    EXPECT_FALSE(row(*popup, 2).nodeChestFree->isPositive());

    row(*popup, 2).onClickButtonPurchase();  // not the next level
    EXPECT_EQ(ResearchManager::getSoulRitualMaxUnlockedId(RitualType::Mage), 0);
    row(*popup, 1).onClickButtonPurchase();
    EXPECT_EQ(ResearchManager::getSoulRitualMaxUnlockedId(RitualType::Mage), 1);
    EXPECT_EQ(status(row(*popup, 1)), 2);
    EXPECT_EQ(status(row(*popup, 2)), 1);
    // The line sits at the row of the last level bought.
    EXPECT_EQ(popup->lineHolder->anchoredPosition().y, row(*popup, 1).owner()->anchoredPosition().y);
    EXPECT_EQ(entry->sliderProgress->textProgress->text, "1/20");
    row(*popup, 1).onClickButtonPurchase();  // bought: never sold again, progress kept
    // Three purchase taps so far, but only one sale: 1000 - 10 = 990.
    EXPECT_EQ(MagicRuneCurrency::value(), 1000 - kPrice);
    EXPECT_EQ(ResearchManager::getSoulRitualMaxUnlockedId(RitualType::Mage), 1);

    // One rune short of the price: neither the level nor the balance may move.
    MagicRuneCurrency::setValue(kPrice - 1, true);
    row(*popup, 2).onClickButtonPurchase();
    EXPECT_EQ(ResearchManager::getSoulRitualMaxUnlockedId(RitualType::Mage), 1);
    EXPECT_EQ(MagicRuneCurrency::value(), kPrice - 1);
}

TEST_F(PopupSoulRitualTest, TheNextRitualOpensWithTheLastLevelOfTheOneBefore) {
    UiSoulRitual* dragon = engine::SceneObject::create("Entry")->addComponent<UiSoulRitual>();
    dragon->soulRitualType = RitualType::Dragon;
    dragon->markerLocked = engine::SceneObject::create("Lock");
    step();
    // With no Mage level bought the Dragon entry is locked, and tapping it opens nothing.
    EXPECT_TRUE(dragon->markerLocked->activeSelf());
    dragon->onClick();
    step(2);
    EXPECT_EQ(hub->shownPopup<PopupSoulRitual>(), nullptr);

    // Puts the ritual one level from its end without buying 19 levels, so a single purchase can
    // unlock Dragon.
    ResearchManager::setSoulRitualMaxIdUnlocked(RitualType::Mage, 19);
    PopupSoulRitual* mage = open(RitualType::Mage);
    const float line = mage->lineHolder->anchoredPosition().y;
    EXPECT_EQ(line, row(*mage, 19).owner()->anchoredPosition().y) << "placed a frame after opening";
    row(*mage, 20).onClickButtonPurchase();
    // The line stays at row 19 when level 20 is bought.
    EXPECT_EQ(mage->lineHolder->anchoredPosition().y, line) << "no row after the last";
    EXPECT_FALSE(dragon->markerLocked->activeSelf());
    // Both rituals use the same popup class, so Mage's is closed first; otherwise the lookup below
    // could find it instead of Dragon's.
    mage->Close();
    step(2);
    dragon->onClick();
    step(2);
    ASSERT_NE(hub->shownPopup<PopupSoulRitual>(), nullptr);
    EXPECT_EQ(hub->shownPopup<PopupSoulRitual>()->listRows.size(), 30u);
}

TEST_F(PopupSoulRitualTest, ChestsOpenOnceAfterTheirLevelAndPremiumOnesOnlyWithThePass) {
    PopupSoulRitual* popup = open(RitualType::Mage);
    // The level is not bought yet, so the tap gives a toast and no reward.
    row(*popup, 1).onClickToClaimChestFree();
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_EQ(rewardList(), nullptr);

    row(*popup, 1).onClickButtonPurchase();
    row(*popup, 2).onClickButtonPurchase();
    EXPECT_TRUE(row(*popup, 1).markerClaimFree->activeSelf());
    EXPECT_FALSE(row(*popup, 2).markerClaimFree->activeSelf()) << "the marker is for free chests";
    // The chest animates only while it waits to be claimed; the claim below turns it off.
    EXPECT_TRUE(row(*popup, 1).animChestUnlocked->enabled());
    row(*popup, 1).onClickToClaimChestFree();
    ASSERT_NE(rewardList(), nullptr);
    // Chest 1 holds one diamond, so the total is 1.
    EXPECT_EQ(DiamondCurrency::value(), 1);
    EXPECT_TRUE(ResearchManager::isSoulRitualChestClaimed(RitualType::Mage, 1));
    EXPECT_TRUE(row(*popup, 1).listNodeChestOpened[0]->isPositive());
    EXPECT_FALSE(row(*popup, 1).animChestUnlocked->enabled());
    row(*popup, 1).onClickToClaimChestFree();
    EXPECT_EQ(DiamondCurrency::value(), 1) << "a claimed chest gives nothing more";

    // Level 2's chest is premium, whichever handler asks.
    row(*popup, 2).onClickToClaimChestPremium();
    row(*popup, 2).onClickToClaimChestFree();
    EXPECT_EQ(DiamondCurrency::value(), 1);
    EXPECT_TRUE(hub->isAlreadyShown<Dialog>(std::string(CanvasGlobal::kKeyDialogOneButton)));

    // This only caches the product to be bought; the pass stays inactive until the purchase
    // succeeds.
    popup->onClickButtonPurchasePass();
    EXPECT_EQ(PurchaseManager::getCachedPurchasingGood().packageType, PackageType::SoulRitualMage);
    EXPECT_FALSE(popup->nodePassActivated->isPositive());
    EXPECT_EQ(popup->buttonPurchasePass->m_Text->text, "Mage Pass");
    // The grant hears the purchase after the popup does.
    engine::SceneObject::create("Iap")->addComponent<IapMeta>();
    PurchaseSuccessEvent::trigger();
    EXPECT_TRUE(ResearchManager::isRitualPassPurchased(RitualType::Mage));
    // The pass is recorded as soon as the event is triggered, but the popup needs this frame to
    // show it.
    step();
    EXPECT_TRUE(popup->nodePassActivated->isPositive());
    row(*popup, 2).onClickToClaimChestPremium();
    // The premium chest of level 2 adds its two diamonds to the one already claimed: 1 + 2 = 3.
    EXPECT_EQ(DiamondCurrency::value(), 3);
}

}  // namespace
}  // namespace Quorin::test
