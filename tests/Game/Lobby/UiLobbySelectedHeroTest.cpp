/*
 * Drives the lobby's hero page through its panel and row list, and checks that what is shown
 * agrees with the stored levels, cards, gold and pick. Each test writes the static stores, calls
 * setData or taps a row so that the panel shows the new state, then acts by tapping a button or
 * calling its handler directly. Because the stores are shared by the panel, the rows and the test,
 * one action can be checked in all three places. HeroEvents and snapshots of the saved entries
 * show what an action sent or wrote.
 */
#include "Game/Lobby/UiLobbySelectedHero.h"

#include <map>
#include <string>
#include <vector>

#include "Framework/Ui/ItemNode.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Game/Lobby/PageHeroSubHero.h"
#include "Game/Lobby/UiLobbyListHero.h"
#include "Game/Lobby/UiTitleHeroCount.h"
#include "Helper/UserProfile.h"
#include "tests/Game/Lobby/HeroPagesFixture.h"

namespace Quorin::test {

namespace {

// Listening lasts exactly as long as the object lives, so where a test declares it decides which
// events are counted.
class HeroEvents : public EventListener<OnHeroDataChanged> {
public:
    HeroEvents() { EventBus::AddListener<OnHeroDataChanged>(this); }
    ~HeroEvents() override { EventBus::RemoveListener<OnHeroDataChanged>(this); }
    // An event without a hero is kept as 0, so it still lengthens the list and fails a comparison
    // with the expected ids.
    void OnEvent(OnHeroDataChanged e) override { ids.push_back(e.heroAsset ? e.heroAsset->id : 0); }
    std::vector<int> ids;
};

class HeroPageTest : public HeroPagesTest {
protected:
    // The page is opened before its panel and list are looked up. A failed assert here makes the
    // test body be skipped, so the tests can use both pointers unchecked.
    void SetUp() override {
        HeroPagesTest::SetUp();
        openPage(LobbyMainPanel::PAGE_HERO_INDEX);
        selected = UiLobbySelectedHero::instance();
        ASSERT_NE(selected, nullptr);
        list = PageHeroSubHero::instance()->owner()->getComponent<UiLobbyListHero>();
        ASSERT_NE(list, nullptr);
    }
    // Returns null when no row has the id. Callers dereference the result at once, so they must
    // ask for a hero that is in the list.
    ILvLobbyHero* row(int id) const {
        for (const auto& r : list->listRows())
            if (r && r->heroAsset()->id == id) return r.get();
        return nullptr;
    }
    // Looks at the whole parent chain, so an object under a hidden parent counts as hidden. An
    // unset handle also reads as not shown.
    static bool shown(const engine::Handle<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
    std::string level() const { return selected->uiStat->textLevel->text; }
    std::map<std::string, std::string> saved() const { return committedEntries(prefs.file()); }

    UiLobbySelectedHero* selected = nullptr;
    UiLobbyListHero* list = nullptr;
};

TEST_F(HeroPageTest, ListsEveryHeroWithThePickedOneSelected) {
    ASSERT_EQ(list->listRows().size(), registry.listHero.size());
    // Nothing has been tapped yet: opening the page alone puts the picked hero, 7, in the panel.
    EXPECT_EQ(selected->heroAsset()->id, 7);
    EXPECT_EQ(selected->textName->text, "hero 7");
    EXPECT_EQ(selected->markerQualityGrade->textContent->text, "Magic");
    EXPECT_EQ(selected->imagePreview->sprite, "heroes/7");
    EXPECT_EQ(level(), "Lv.1");
    EXPECT_EQ(selected->uiStat->textAttack->text, "125");
    EXPECT_EQ(selected->uiStat->textCritRate->text, "4%");
    EXPECT_EQ(selected->uiStat->textCritDamage->text, "35%");
    EXPECT_EQ(selected->uiExclusiveSpell->textName->text, "Steel Axe");
    EXPECT_EQ(selected->uiExclusiveSpell->textDescription->text, "Throws an axe");
    EXPECT_EQ(selected->sliderReservedCard->sliderReservedCard->textProgress->text, "0/5");
    EXPECT_EQ(selected->textUpgradeCost->text, "1500");
    EXPECT_FALSE(selected->buttonSelect->interactable()) << "already picked";
    EXPECT_FALSE(selected->buttonUpgrade->interactable()) << "no cards";
    auto* title = PageHeroSubHero::instance()->owner()->getComponentInChildren<UiTitleHeroCount>();
    EXPECT_EQ(title->textTitle->text, "Heroes 1/4");

    ILvLobbyHero* mine = row(7);
    EXPECT_TRUE(shown(mine->markPickedUp));
    EXPECT_TRUE(shown(mine->frameSelecting));
    EXPECT_FALSE(shown(mine->markerLocked));
    EXPECT_EQ(mine->textLevel->text, "Lv.1");
    EXPECT_EQ(mine->frame->sprite, "frames/Magic");
    ILvLobbyHero* locked = row(21);
    EXPECT_TRUE(shown(locked->markerLocked));
    // The label's object is checked rather than its string, since a hidden label can still hold
    // text.
    EXPECT_FALSE(shown(locked->textLevel->owner()));
    EXPECT_FALSE(shown(locked->markPickedUp));

    // A tap on a hero not owned shows it with the unlock button only, which answers with a toast.
    tap(*locked->owner());
    EXPECT_EQ(selected->heroAsset()->id, 21);
    EXPECT_TRUE(shown(locked->frameSelecting));
    EXPECT_FALSE(shown(mine->frameSelecting));
    // The node has two sides: the positive one for an owned hero, the negative one, with the
    // unlock button, for the others.
    EXPECT_FALSE(shown(selected->nodeUnlocked->itemPositive));
    EXPECT_TRUE(shown(selected->nodeUnlocked->itemNegative));
    // Hero 21 has no exclusive spell record: the panel keeps what it showed.
    EXPECT_EQ(selected->uiExclusiveSpell->textName->text, "Steel Axe");
    tap(*selected->buttonUnlock->owner());
    EXPECT_EQ(lastToast(), UiLobbySelectedHero::kToastUnlock);
}

// One tap, one commit: the gold, the cards, the level and the account experience move together,
// or nothing moves.
TEST_F(HeroPageTest, AnUpgradeSpendsGoldAndCardsOnceOrRefusesWithAToast) {
    // The step from level 1 to 2 costs 5 cards and 1500 gold. The rows hold exactly that, then one
    // gold too few, then one card too few with gold to spare, so each refusal has a single cause.
    struct Case {
        const char* name;
        int cards;
        int gold;
        bool upgraded;
        std::string toast;  // empty: the gold store's own
    };
    const Case cases[] = {
        {"enough", 5, 1500, true, ""},
        {"gold short by one", 5, 1499, false, ""},
        {"cards short by one", 4, 5000, false, std::string(UiLobbySelectedHero::kToastNotEnoughCards)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the hero at level 2, so the level is put back before the prices
        // are compared.
        HeroManager::sLevel->setLevel(7, 1);
        // The call adds a difference, so target minus current gives an exact count. The last case
        // still holds 5 cards and adds 4 - 5 = -1.
        HeroManager::sReserveCard->updateReservedCard(7, c.cards - HeroManager::sReserveCard->getReservedCards(7));
        // Gold is topped up the same way: after the refused second case 1499 remain, and 5000 -
        // 1499 = 3501 are added.
        give(c.gold - GoldCurrency::value());
        // Empties the toast, so a message left by an earlier case cannot satisfy this one's check.
        hub->toast->show("", 0);
        selected->setData(heroById(7));
        // The button looks at the cards only. With 5 cards and 1499 gold it stays on, and the
        // missing gold is reported after the tap.
        EXPECT_EQ(selected->buttonUpgrade->interactable(), c.cards >= 5);
        // Taken once the case is arranged, so any difference found later comes from the upgrade
        // attempt itself.
        const auto before = saved();
        const std::int64_t xp = UserProfile::mainUser()->xp;
        HeroEvents events;

        if (selected->buttonUpgrade->interactable()) tap(*selected->buttonUpgrade->owner());
        else selected->onClickButtonUpgrade();  // the handler checks for itself

        if (c.upgraded) {
            EXPECT_EQ(HeroManager::sLevel->getLevel(7), 2);
            EXPECT_EQ(HeroManager::sReserveCard->getReservedCards(7), 0);
            EXPECT_EQ(GoldCurrency::value(), 0);
            EXPECT_EQ(UserProfile::mainUser()->xp, xp + 3 * 5);
            // Comparing the whole list also proves that the event was sent once, not once per
            // changed store.
            EXPECT_EQ(events.ids, std::vector<int>{7});
            EXPECT_EQ(level(), "Lv.2");
            // The test never redraws the row, so the upgrade itself has to bring it up to date.
            EXPECT_EQ(row(7)->textLevel->text, "Lv.2");
            EXPECT_EQ(selected->textUpgradeCost->text, "2250");
            EXPECT_FALSE(selected->buttonUpgrade->interactable());
        } else {
            EXPECT_EQ(saved(), before);
            EXPECT_EQ(GoldCurrency::value(), c.gold);
            EXPECT_EQ(HeroManager::sReserveCard->getReservedCards(7), c.cards);
            EXPECT_EQ(UserProfile::mainUser()->xp, xp);
            EXPECT_TRUE(events.ids.empty());
            if (c.toast.empty()) EXPECT_FALSE(lastToast().empty());
            else EXPECT_EQ(lastToast(), c.toast);
        }
    }
}

TEST_F(HeroPageTest, AtTheHighestLevelNothingUpgradesAndTheSimulationStops) {
    HeroManager::sLevel->setLevel(7, 20);
    HeroManager::sReserveCard->updateReservedCard(7, 1000);
    // Plenty of cards and gold rule out both shortages, leaving the level as the one reason to
    // refuse. The exact gold check below relies on starting with none.
    give(1'000'000);
    selected->setData(heroById(7));
    EXPECT_FALSE(selected->buttonUpgrade->interactable());
    // The simulated range runs from the hero's level to 20. At level 20 it holds one value, so
    // neither direction is offered.
    EXPECT_FALSE(selected->buttonSimulateNext->activeSelf());
    EXPECT_FALSE(selected->buttonSimulatePrev->activeSelf());
    selected->onClickButtonUpgrade();
    EXPECT_EQ(lastToast(), UiLobbySelectedHero::kToastMaxLevel);
    EXPECT_EQ(HeroManager::sLevel->getLevel(7), 20);
    EXPECT_EQ(GoldCurrency::value(), 1'000'000);
}

TEST_F(HeroPageTest, TheSimulationStaysBetweenTheHeroesLevelAndTwenty) {
    HeroManager::sLevel->setLevel(7, 5);
    selected->setData(heroById(7));
    EXPECT_EQ(level(), "Lv.5");
    EXPECT_FALSE(selected->buttonSimulatePrev->activeSelf()) << "never below the hero's own level";
    tap(*selected->buttonSimulateNext);
    tap(*selected->buttonSimulateNext);
    EXPECT_EQ(level(), "Lv.7");
    // The 7 passed here is the simulated level, 5 + 2, not the hero's id.
    EXPECT_EQ(selected->uiStat->textAttack->text,
              NumberFormatter::formatNumber(HeroManager::getHeroStat(HeroGrade::Magic, 7).attack));
    EXPECT_TRUE(selected->buttonSimulatePrev->activeSelf());
    tap(*selected->buttonSimulatePrev);
    EXPECT_EQ(level(), "Lv.6");
    // Reset goes back to the stored level, not to level 1.
    selected->onClickButtonResetLevel();
    EXPECT_EQ(level(), "Lv.5");
    // Fifteen steps lead from 5 to 20 and the last five must be ignored. Calling the handler
    // directly tests its own limit, as the hidden button could not be tapped there.
    for (int i = 0; i < 20; ++i) selected->onClickButtonSimulateNextLevel();
    EXPECT_EQ(level(), "Lv.20");
    EXPECT_FALSE(selected->buttonSimulateNext->activeSelf());
    EXPECT_EQ(HeroManager::sLevel->getLevel(7), 5) << "a simulation changes nothing stored";
}

TEST_F(HeroPageTest, SelectingAnOwnedHeroPicksItForBattle) {
    HeroManager::sLevel->setOwned(8);
    // Ownership was written straight to the store, so the row is redrawn by hand before it is
    // tapped.
    row(8)->updateUi();
    tap(*row(8)->owner());
    ASSERT_EQ(selected->heroAsset()->id, 8);
    ASSERT_TRUE(selected->buttonSelect->interactable());
    // Declared after the row tap, so only the pick is counted; showing a hero and picking it are
    // separate steps.
    HeroEvents events;
    tap(*selected->buttonSelect->owner());
    EXPECT_EQ(HeroManager::pickedHeroId(), 8);
    EXPECT_FALSE(selected->buttonSelect->interactable());
    EXPECT_EQ(events.ids, std::vector<int>{8});
    // The mark has to move, not just appear: one hero is picked at a time.
    EXPECT_TRUE(shown(row(8)->markPickedUp));
    EXPECT_FALSE(shown(row(7)->markPickedUp));
    EXPECT_EQ(saved().at("CurrentPick_HeroHelper"), "8");
}

}  // namespace

}  // namespace Quorin::test
