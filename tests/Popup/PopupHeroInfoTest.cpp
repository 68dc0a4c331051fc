/*
 * Exercises the hero detail popup and the new-card popup inside a running lobby, checking both the
 * widgets on screen and the stores behind them. The fixture builds the lobby pages and lets them
 * settle before each test; a test then clicks a deck card or asks the hub for the popup directly.
 * Time is stepped by hand, so openings, closings and the card reveal are looked at only after
 * frames have been advanced. Levels, reserve cards and gold are shared static state, so the
 * upgrade test compares the committed preference entries as well as the live values.
 */
#include "Popup/PopupHeroInfo.h"

#include <string>

#include "Engine/ParticleEffect.h"
#include "Framework/Utility/EventBus.h"
#include "Game/Lobby/ILvBattleDeck.h"
#include "Helper/UserProfile.h"
#include "Popup/PopupNewCard.h"
#include "tests/Game/Lobby/HeroPagesFixture.h"

namespace Quorin::test {

namespace {

// Listens for exactly as long as it lives. Create it right before the action to be counted, since
// earlier events are missed; the destructor unregisters it so that the bus keeps no pointer to a
// dead stack object.
class ProfileEvents : public EventListener<OnUserDataUpdated> {
public:
    ProfileEvents() { EventBus::AddListener<OnUserDataUpdated>(this); }
    ~ProfileEvents() override { EventBus::RemoveListener<OnUserDataUpdated>(this); }
    void OnEvent(OnUserDataUpdated) override { ++heard; }
    int heard = 0;
};

class PopupHeroInfoTest : public HeroPagesTest {
protected:
    void SetUp() override {
        HeroPagesTest::SetUp();
        build();
        settle();
    }
    // Goes straight to the hub, with no deck card involved, and lets half a second pass so that
    // the opening has had time to run before a test looks at or taps anything.
    PopupHeroInfo* open(int id) {
        PopupHeroInfo* popup = hub->showPopupHeroInfo(heroById(id));
        stepSeconds(0.5);
        return popup;
    }
    // A null handle reads as hidden, and so does an object that is active itself but sits under an
    // inactive parent.
    static bool shown(const engine::Handle<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
};

TEST_F(PopupHeroInfoTest, ABattleDeckCardOpensItsOwnedHeroReadyToUpgrade) {
    SceneObject* card = SceneObject::create("Card", panel->owner()).get();
    auto* deck = card->addComponent<ILvBattleDeck>();
    deck->textLevel = card->addComponent<engine::Text>();
    deck->setData(heroById(7));
    EXPECT_EQ(deck->textLevel->text, "Lv.1");
    deck->onClick();
    step();
    PopupHeroInfo* info = hub->shownPopup<PopupHeroInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(PopupHeroInfo::instance(), info);
    EXPECT_EQ(info->textName->text, "hero 7");
    EXPECT_EQ(info->textGrade->text, "Magic");
    EXPECT_EQ(info->imageCard->sprite, "heroes/7");
    EXPECT_EQ(info->currentRank(), 1);
    EXPECT_TRUE(shown(info->buttonUse));
    EXPECT_FALSE(shown(info->buttonGet));
    EXPECT_TRUE(shown(info->buttonUpgrade));
    EXPECT_FALSE(shown(info->buttonUpgradeMax));
    EXPECT_FALSE(shown(info->fxAuraLegendary));
    EXPECT_EQ(info->textUpgradeCost->text, "1500");

    // Short of cards, then of gold: a toast each, nothing spent.
    const auto before = committedEntries(prefs.file());
    tap(*info->buttonUpgrade);
    EXPECT_EQ(lastToast(), PopupHeroInfo::kToastNotEnoughCards);
    // Five cards pass the card check while 1499 gold stays one short of 1500, so the next toast
    // can only come from the gold check.
    HeroManager::sReserveCard->updateReservedCard(7, 5);
    give(1499);
    // Taken again because the cards and gold just given were committed too. The inequality proves
    // that the snapshot notices such writes, which gives the equality after the refused tap its
    // meaning.
    const auto funded = committedEntries(prefs.file());
    EXPECT_NE(funded, before);
    tap(*info->buttonUpgrade);
    EXPECT_EQ(lastToast(), PopupHeroInfo::kToastNotEnoughGold);
    EXPECT_EQ(committedEntries(prefs.file()), funded);

    give(1);
    ProfileEvents profile;
    tap(*info->buttonUpgrade);
    // The upgrade uses up everything: 5 - 5 cards and 1499 + 1 - 1500 gold both end at 0.
    EXPECT_EQ(HeroManager::sLevel->getLevel(7), 2);
    EXPECT_EQ(HeroManager::sReserveCard->getReservedCards(7), 0);
    EXPECT_EQ(GoldCurrency::value(), 0);
    EXPECT_EQ(UserProfile::mainUser()->xp, 15);
    EXPECT_EQ(profile.heard, 1);
    EXPECT_TRUE(info->fxUpgrade->isPlaying());
    EXPECT_EQ(info->currentLevel(), 2);
    EXPECT_EQ(info->textUpgradeCost->text, "2250");
    EXPECT_EQ(deck->textLevel->text, "Lv.2") << "the card heard the change";

    tap(*info->buttonUse);
    stepSeconds(0.5);
    EXPECT_EQ(hub->shownPopup<PopupHeroInfo>(), nullptr);
}

TEST_F(PopupHeroInfoTest, AHeroNotOwnedSendsThePlayerToTheShop) {
    PopupHeroInfo* info = open(21);
    EXPECT_TRUE(shown(info->buttonGet));
    EXPECT_FALSE(shown(info->buttonUse));
    EXPECT_FALSE(shown(info->buttonUpgrade));
    EXPECT_TRUE(shown(info->fxAuraLegendary)) << "a Legendary hero";
    tap(*info->buttonGet);
    settle();
    EXPECT_EQ(hub->shownPopup<PopupHeroInfo>(), nullptr);
    EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_SHOP_INDEX);
}

TEST_F(PopupHeroInfoTest, AHeroAtTheHighestLevelShowsTheMaximumInsteadOfTheUpgrade) {
    // Set before the popup opens, so the buttons are chosen from level 20 at opening.
    HeroManager::sLevel->setLevel(7, 20);
    PopupHeroInfo* info = open(7);
    EXPECT_FALSE(shown(info->buttonUpgrade));
    EXPECT_TRUE(shown(info->buttonUpgradeMax));
}

TEST_F(PopupHeroInfoTest, ANewCardTurnsOverAfterItsEffectAndRefusesTheBackKey) {
    PopupNewCard* card = hub->showPopupNewCard();
    card->setData(heroById(23));
    stepSeconds(0.5);
    // This local hides the fixture's open() for the rest of the test.
    SceneObject* open = card->nodeButtonOpen_Ok->item1.get();
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(card->textCardName->owner()->activeSelf());
    EXPECT_NE(card->imageCard->sprite, "heroes/23");

    engine::Input::pressBackKey();
    stepSeconds(0.5);
    EXPECT_NE(hub->shownPopup<PopupNewCard>(), nullptr);

    tap(*open);
    EXPECT_FALSE(open->activeSelf());
    // Between the tap and the reveal neither button is active, so the card cannot be dismissed
    // halfway through its effect.
    EXPECT_FALSE(card->nodeButtonOpen_Ok->item2->activeSelf());
    EXPECT_TRUE(card->fxOpen->isPlaying());
    // The extra 0.05 seconds carries the clock just past the delay instead of landing on its edge.
    stepSeconds(PopupNewCard::kRevealDelay + 0.05);
    EXPECT_EQ(card->imageCard->sprite, "heroes/23");
    EXPECT_TRUE(card->textCardName->owner()->activeSelf());
    EXPECT_EQ(card->textCardName->text, "hero 23");
    ASSERT_TRUE(card->nodeButtonOpen_Ok->item2->activeSelf());
    tap(*card->nodeButtonOpen_Ok->item2);
    stepSeconds(0.5);
    EXPECT_EQ(hub->shownPopup<PopupNewCard>(), nullptr);
}

}  // namespace

}  // namespace Quorin::test
