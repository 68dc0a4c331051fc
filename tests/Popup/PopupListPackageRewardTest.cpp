/*
 * Checks the popup that lists rewards, separating what it grants from what it displays. With
 * saving on, the currencies change during the call that shows the popup; with saving off, the same
 * lines are display only. The chips then appear one at a time as frames are stepped, each built
 * from its own reward line. Closing the popup is what makes currency counters elsewhere redraw.
 */
#include "Popup/PopupListPackageReward.h"

#include <gtest/gtest.h>

#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/UiResourceDiamond.h"
#include "Popup/ILvPackageReward.h"
#include "Popup/ItemResourceHeroCard.h"
#include "Popup/ItemResourceRelic.h"
#include "tests/Popup/RewardPopupFixture.h"

namespace Quorin::test {
namespace {

using PopupListPackageRewardTest = RewardPopupTest;

// Any missing link in the chain yields an empty string, so a chip without an amount fails the
// comparison instead of crashing the test.
std::string amountOf(const ILvPackageReward* chip) {
    return chip && chip->rewardIcon() && chip->rewardIcon()->textAmount ? chip->rewardIcon()->textAmount->text : "";
}

TEST_F(PopupListPackageRewardTest, SavedLinesLandAtOnceAndShowOneByOne) {
    // The chips must look the same either way; only the balances differ.
    for (bool save : {true, false}) {
        SCOPED_TRACE(save);
        GoldCurrency::setValue(0, true);
        DiamondCurrency::setValue(0, true);
        PopupListPackageReward* list = hub->showPopupListPackageReward(
            {PackageItem(RewardType::Gold, 50, 0), PackageItem(RewardType::Diamond, 7, 0)}, "Bonus", save);
        // Checked before any frame is stepped: the grant must not wait for the animation.
        EXPECT_EQ(GoldCurrency::value(), save ? 50 : 0);
        EXPECT_EQ(DiamondCurrency::value(), save ? 7 : 0);
        EXPECT_EQ(list->textDescription->text, "Bonus");
        // At 0.3 seconds there is no chip, at 0.4 the gold one, at 0.5 the diamond one as well.
        stepSeconds(0.3f);
        EXPECT_TRUE(list->chips().empty());
        stepSeconds(0.1f);
        ASSERT_EQ(list->chips().size(), 1u);
        EXPECT_EQ(list->chips()[0]->packageReward().rewardType, RewardType::Gold);
        EXPECT_EQ(amountOf(list->chips()[0]), "50");
        stepSeconds(0.1f);
        ASSERT_EQ(list->chips().size(), 2u);
        EXPECT_EQ(amountOf(list->chips()[1]), "7");
        list->Close();
        step(2);
    }
}

TEST_F(PopupListPackageRewardTest, AnEmptyListShowsNothingAndStillRedrawsTheCountersOnClose) {
    auto* counter = SceneObject::create("Counter")->addComponent<UiResourceDiamond>();
    counter->textValue = SceneObject::create("Value", counter->owner())->addComponent<engine::Text>();
    DiamondCurrency::setValue(5, true);
    // The balance is already 5, so this hand-written text can only turn back into "5" through a
    // redraw. It stays stale while the list is open and changes on the close.
    counter->textValue->text = "stale";
    PopupListPackageReward* list = hub->showPopupListPackageReward({}, "", true);
    EXPECT_EQ(list->textDescription->text, "Rewards") << "an empty text keeps the template's";
    stepSeconds(1);
    EXPECT_TRUE(list->chips().empty());
    EXPECT_EQ(counter->textValue->text, "stale");
    list->Close();
    step(2);
    EXPECT_EQ(counter->textValue->text, "5");
}

TEST_F(PopupListPackageRewardTest, HeroAndRelicChipsShowTheirPictureFrameAndEffect) {
    // Three kinds of line: a known hero, a known relic, and hero 999, which the registry does not
    // know and which must still get a chip.
    PopupListPackageReward* list = hub->showPopupListPackageReward(
        {PackageItem(RewardType::Hero, 2, 7), PackageItem(RewardType::Relic, 1, 1), PackageItem(RewardType::Hero, 1, 999)},
        "", false);
    stepSeconds(1);
    ASSERT_EQ(list->chips().size(), 3u);
    auto* hero = dynamic_cast<ItemResourceHeroCard*>(list->chips()[0]->rewardIcon());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->icon->sprite, registry.getHero(7)->primarySprite);
    // The frame follows from the hero's grade, not from its id.
    EXPECT_EQ(hero->frame->sprite, registry.mapGradeFrame.at(registry.getHero(7)->grade));
    EXPECT_EQ(amountOf(list->chips()[0]), "2");
    auto* relic = dynamic_cast<ItemResourceRelic*>(list->chips()[1]->rewardIcon());
    ASSERT_NE(relic, nullptr);
    EXPECT_EQ(relic->icon->sprite, registry.getRelic(1)->icon);
    EXPECT_EQ(relic->groupDescription->textContent->text, RelicManager::getStringRelicEffect(*registry.getRelic(1), 1));
    EXPECT_FALSE(relic->groupDescription->activeSelf()) << "the bubble opens on a tap";
    auto* unknown = dynamic_cast<ItemResourceHeroCard*>(list->chips()[2]->rewardIcon());
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->icon->sprite, "Sprites/RewardIcons/Hero") << "an unknown hero keeps the template's picture";
}

TEST_F(PopupListPackageRewardTest, ClaimingOnceMoreShowsTwiceTheAmountAndLeavesTheLineAlone) {
    PopupListPackageReward* list = hub->showPopupListPackageReward(RewardType::Gold, 25, "", false);
    stepSeconds(1);
    ASSERT_EQ(list->chips().size(), 1u);
    ILvPackageReward* chip = list->chips()[0];
    // Only the text doubles, from 25 to 50. The line behind the chip stays at 25, so reading it
    // later does not count the bonus as part of the original reward.
    chip->onClaimOnceMore();
    EXPECT_EQ(amountOf(chip), "50");
    EXPECT_EQ(chip->packageReward().amount, 25);
    // The chip is put back to its starting scale and grows to full size again within the half
    // second stepped below.
    EXPECT_FLOAT_EQ(chip->owner()->localScale().x, ILvPackageReward::kPopInScale);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(chip->owner()->localScale().x, 1);
}

}  // namespace
}  // namespace Quorin::test
