/*
 * Runs the relic page through selecting, equipping and upgrading, and compares the panel, the six
 * slots and the list rows with the stored formation. A test marks relics as owned in the static
 * stores, selects one, then taps the button the panel offers. Slots keep their positions, so the
 * tests compare the whole formation in order, with 0 for a gap. Refusals are checked by their
 * toast and by the state staying as it was.
 */
#include "Game/Lobby/UiLobbySelectedRelic.h"

#include <string>
#include <vector>

#include "Game/Lobby/PageRelic.h"
#include "Game/Lobby/UiLobbyListRelic.h"
#include "Game/Lobby/UiTitleRelicCount.h"
#include "tests/Game/Lobby/HeroPagesFixture.h"

namespace Quorin::test {

namespace {

class RelicPageTest : public HeroPagesTest {
protected:
    void SetUp() override {
        HeroPagesTest::SetUp();
        openPage(LobbyMainPanel::PAGE_RELIC_INDEX);
        selected = UiLobbySelectedRelic::instance();
        ASSERT_NE(selected, nullptr);
        // The page object is reached through the panel's page views, because both the list and the
        // title are looked up from it.
        page = panel->pageViews[LobbyMainPanel::PAGE_RELIC_INDEX]->owner();
        list = page->getComponent<UiLobbyListRelic>();
        ASSERT_NE(list, nullptr);
    }
    ILvLobbyRelic* row(int id) const {
        for (const auto& r : list->listRows())
            if (r && r->relicAsset()->id == id) return r.get();
        return nullptr;
    }
    // Slots count from 0 to 5 and the index is not checked, so relic 1 equipped first sits in slot
    // 0.
    ILvLobbyEquippedRelic* slot(int i) const {
        return selected->uiEquippedRelic->listItemEquipped[static_cast<std::size_t>(i)].get();
    }
    // The saved formation's ids, 0 for an empty slot.
    static std::vector<int> formation() {
        std::vector<int> ids;
        // Reads the store rather than the slots on screen, so a test can tell a wrong formation
        // from a wrong drawing.
        for (const auto& r : RelicManager::sFormation->listCurrentAsset()) ids.push_back(r ? r->id : 0);
        return ids;
    }
    // Shows a relic without tapping its row, then runs a frame before the caller reads or taps
    // anything.
    void select(int id) {
        selected->setData(relicById(id));
        step();
    }
    static bool shown(const engine::Handle<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
    // Equip and unequip are the two sides of one node. For a relic not owned both read as hidden,
    // so one being false does not mean the other is true.
    bool equipOffered() const { return shown(selected->nodeButtonEquip->itemPositive); }
    bool unequipOffered() const { return shown(selected->nodeButtonEquip->itemNegative); }

    UiLobbySelectedRelic* selected = nullptr;
    engine::SceneObject* page = nullptr;
    UiLobbyListRelic* list = nullptr;
};

TEST_F(RelicPageTest, ListsEveryRelicAndSelectsTheFirstWithNothingOwned) {
    ASSERT_EQ(list->listRows().size(), registry.listRelic.size());
    ASSERT_NE(selected->relicAsset(), nullptr);
    EXPECT_EQ(selected->relicAsset(), registry.listRelic.front());
    EXPECT_TRUE(shown(row(selected->relicAsset()->id)->frameSelecting));
    EXPECT_EQ(page->getComponentInChildren<UiTitleRelicCount>()->textTitle->text, "Relics 0/8");
    // A relic not owned is shown with its level 1 values, so the player sees what it would give.
    EXPECT_EQ(selected->uiStat->textLevel->text, "Lv.1");
    EXPECT_EQ(selected->uiStat->textEffect->text, "Attack +10");
    // Not owned: neither equip nor upgrade, only the unlock button.
    EXPECT_FALSE(shown(selected->nodeUnlocked->itemPositive));
    EXPECT_FALSE(equipOffered());
    EXPECT_FALSE(unequipOffered());
    tap(*selected->buttonUnlock->owner());
    EXPECT_EQ(lastToast(), UiLobbySelectedRelic::kToastUnlock);
    ASSERT_EQ(selected->uiEquippedRelic->listItemEquipped.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(shown(slot(i)->icon->owner())) << i;
    EXPECT_TRUE(shown(row(1)->markerLocked));
    // The simulation shows the effect at other levels.
    tap(*selected->buttonSimulateNext);
    // One step goes from level 1 to 2, and the effect from +10 to +12, even though the relic is
    // not owned.
    EXPECT_EQ(selected->uiStat->textEffect->text, "Attack +12");
}

TEST_F(RelicPageTest, SixSlotsFillInOrderAndAnEmptiedSlotIsTheNextOneFilled) {
    // Owning all eight for six slots leaves 7 and 8 to try against a full formation.
    for (int id = 1; id <= 8; ++id) RelicManager::sLevel->setOwned(id);
    for (int id = 1; id <= 6; ++id) {
        select(id);
        ASSERT_TRUE(equipOffered()) << id;
        tap(*selected->nodeButtonEquip->itemPositive);
        EXPECT_TRUE(unequipOffered()) << id;
        // Each relic takes the first free slot, so equipping 1 to 6 in turn puts id n in slot n -
        // 1.
        EXPECT_EQ(slot(id - 1)->relicAsset()->id, id);
        EXPECT_TRUE(shown(slot(id - 1)->icon->owner()));
        EXPECT_TRUE(shown(row(id)->markPickedUp)) << id;
    }
    EXPECT_EQ(formation(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // A seventh: the toast, and nothing changes.
    select(7);
    tap(*selected->nodeButtonEquip->itemPositive);
    EXPECT_EQ(lastToast(), UiLobbySelectedRelic::kToastFormationFull);
    EXPECT_EQ(formation(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // A full formation does not hide the equip button; the refusal comes only when it is used.
    EXPECT_TRUE(equipOffered());
    EXPECT_FALSE(shown(row(7)->markPickedUp));

    // Taking off slot 2's relic (3) leaves that slot empty; the others stay where they are.
    tap(*slot(2)->owner());
    // Tapping a filled slot selects its relic in the panel, which then offers to take it off.
    ASSERT_EQ(selected->relicAsset()->id, 3);
    EXPECT_TRUE(shown(slot(2)->frameSelecting));
    tap(*selected->nodeButtonEquip->itemNegative);
    EXPECT_EQ(formation(), (std::vector<int>{1, 2, 0, 4, 5, 6}));
    EXPECT_EQ(slot(2)->relicAsset(), nullptr);
    EXPECT_FALSE(shown(slot(2)->icon->owner()));
    EXPECT_TRUE(equipOffered());
    EXPECT_FALSE(shown(row(3)->markPickedUp));

    select(7);
    tap(*selected->nodeButtonEquip->itemPositive);
    // The gap at index 2 is filled, and no relic shifts to make room.
    EXPECT_EQ(formation(), (std::vector<int>{1, 2, 7, 4, 5, 6}));
    EXPECT_EQ(slot(2)->relicAsset()->id, 7);

    // Equipping twice or a relic not owned never reaches the formation.
    selected->onClickButtonEquip();
    // Level 0 is what marks a relic as not owned, so this takes back the ownership given at the
    // start.
    RelicManager::sLevel->setLevel(8, 0);
    // The argument is a slot index. Slot 0 is freed so that relic 8 is refused for not being
    // owned, not for lack of room.
    RelicManager::sFormation->remove(0);
    select(8);
    selected->onClickButtonEquip();
    EXPECT_EQ(formation(), (std::vector<int>{0, 2, 7, 4, 5, 6}));
}

TEST_F(RelicPageTest, AnUpgradeSpendsGoldAndCardsOnceAndStopsAtTwenty) {
    RelicManager::sLevel->setOwned(2);
    // Six cards are exactly the first upgrade's price, so none are left after it.
    RelicManager::sReserveCard->updateReservedCard(2, 6);
    // One gold short of the 1000 needed. The refused tap must keep all 999 for the later gift of 1
    // to complete the price.
    give(999);
    select(2);
    // As the cards suffice, the button stays on in spite of the missing gold.
    ASSERT_TRUE(selected->buttonUpgrade->interactable());
    EXPECT_EQ(selected->textUpgradeCost->text, "1000");
    const auto before = committedEntries(prefs.file());
    tap(*selected->buttonUpgrade->owner());
    EXPECT_EQ(committedEntries(prefs.file()), before) << "gold short: nothing spent";
    EXPECT_FALSE(lastToast().empty());

    give(1);
    tap(*selected->buttonUpgrade->owner());
    EXPECT_EQ(RelicManager::sLevel->getLevel(2), 2);
    EXPECT_EQ(RelicManager::sReserveCard->getReservedCards(2), 0);
    EXPECT_EQ(GoldCurrency::value(), 0);
    EXPECT_EQ(selected->uiStat->textLevel->text, "Lv.2");
    EXPECT_EQ(row(2)->textLevel->text, "Lv.2");
    // The title counts owned relics, so a higher level leaves it at 1.
    EXPECT_EQ(page->getComponentInChildren<UiTitleRelicCount>()->textTitle->text, "Relics 1/8");

    // Cards short: refused with its toast even when the handler is reached.
    give(5000);
    // With no cards left, the handler is called directly; 5000 gold rules out the other shortage.
    selected->onClickButtonUpgrade();
    EXPECT_EQ(lastToast(), UiLobbySelectedRelic::kToastNotEnoughCards);
    EXPECT_EQ(RelicManager::sLevel->getLevel(2), 2);
    EXPECT_EQ(GoldCurrency::value(), 5000);

    RelicManager::sLevel->setLevel(2, 20);
    select(2);
    selected->onClickButtonUpgrade();
    // No cards are held here either, yet the toast names the level: the limit is checked before
    // the cards.
    EXPECT_EQ(lastToast(), UiLobbySelectedRelic::kToastMaxLevel);
    EXPECT_EQ(RelicManager::sLevel->getLevel(2), 20);
    EXPECT_FALSE(selected->buttonSimulateNext->activeSelf());
}

}  // namespace

}  // namespace Quorin::test
