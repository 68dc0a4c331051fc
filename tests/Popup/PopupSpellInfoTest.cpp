/*
 * Runs a real battle with two spell slots and sells from it through taps on the popups. The info
 * popup shows the held level and price, its sell button opens a confirmation, and only confirming
 * there pays coins, removes the spell and frees its slot. The battle is paused for as long as the
 * info popup is up, so the tests also check when the pause ends. The hero's exclusive spell can't
 * be sold at all.
 */
#include "Popup/PopupSpellInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetData/HeroAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Engine/Input.h"
#include "Engine/UiHitTest.h"
#include "Helper/SpellCatalog.h"
#include "Meta/MetaBuySpell.h"
#include "Popup/PopupConfirmSellSpell.h"
#include "tests/Meta/BattleHudFixture.h"

namespace Quorin::test {
namespace {

// A battle whose hero owns the Axe, with a level-3 Pistol held and two HUD slots, both taken.
class PopupSpellInfoTest : public BattleHudTest {
protected:
    void SetUp() override {
        BattleHudTest::SetUp();
        for (SpellId id : {SpellId::Axe, SpellId::Pistol, SpellId::Fireball}) {
            auto s = std::make_shared<SpellAsset>();
            s->spellId = id;
            s->spellClass = SpellClass::Physic;
            s->listUpgradeAsset.resize(6);
            for (int i = 0; i < 6; ++i) {
                // Each level's name carries its number, so "Pistol 3" on the popup proves that the
                // third level's data was used.
                auto& level = s->listUpgradeAsset[static_cast<std::size_t>(i)];
                level.id = i + 1;
                level.displayName = std::string(toString(id)) + " " + std::to_string(i + 1);
            }
            registry.listSpellAsset.push_back(s);
        }
        // Runs once the registry holds all three spells and before the battle, since the helpers
        // below look spells up through the catalog.
        SpellCatalog::lateInit();
        makeBattle([this](SceneObject& root) {
            buy = SceneObject::create("Buy", &root)->addComponent<MetaBuySpell>();
            for (int i = 0; i < 2; ++i)
                buy->listItem.emplace_back(SceneObject::create("Slot", &root)->addComponent<ItemIngameActiveSpell>());
        });
        stepSeconds(3);
        auto hero = std::make_shared<HeroAsset>();
        hero->exclusiveSpell = SpellId::Axe;
        // The hero brings its own Axe at level 1, which takes the first slot; the Pistol then gets
        // the second.
        player->setData(hero, nullptr);
        // Levels are applied one at a time from the first, which takes the Pistol to level 3.
        for (std::size_t i = 0; i < 3; ++i) player->upgradeSpell(levels(SpellId::Pistol)[i]);
        ASSERT_EQ(player->getSpellLevel(SpellId::Pistol), 3);
    }

    static const std::vector<SpellUpgradeAsset>& levels(SpellId id) {
        return SpellCatalog::getSpellAsset(id)->listUpgradeAsset;
    }
    PopupSpellInfo* open(SpellId id) {
        // As a HUD slot opens it: with the battle paused.
        director->showPopupWithPausing(hub->showPopupSpellInfoBase(SpellCatalog::getSpellAsset(id)));
        // Gives the popup time to open before anything in it is tapped.
        stepSeconds(0.5);
        return hub->shownPopup<PopupSpellInfo>();
    }
    // Clicks the object's centre on screen rather than calling its handler.
    static void tap(engine::SceneObject& o) { engine::Input::click(engine::uiWorldRect(o).center()); }
    static engine::SceneObject& child(Popup& popup, const char* path) {
        engine::SceneObject* o = popup.owner()->findChild(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    PersistenceAsset registry;
    MetaBuySpell* buy = nullptr;
};

TEST_F(PopupSpellInfoTest, ASaleConfirmedByTapsPaysTheTablePriceOnceAndFreesTheSlot) {
    PopupSpellInfo* info = open(SpellId::Pistol);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->textName->text, "Pistol 3");
    EXPECT_EQ(info->textLevel->text, "Lv.3");
    EXPECT_EQ(info->textSellingPrice->text, "40");
    EXPECT_TRUE(info->buttonSell->interactable());
    EXPECT_FALSE(info->markerCannotSold->activeSelf());

    // Read before the sale, so the check is on the 40 coins gained and not on a starting balance.
    const int coins = player->currencyCoinInt();
    tap(*info->buttonSell->owner());
    stepSeconds(0.5);
    auto* confirm = hub->shownPopup<PopupConfirmSellSpell>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(confirm->textPrice->text.find("40"), std::string::npos) << confirm->textPrice->text;
    engine::SceneObject& ok = child(*confirm, "Panel/ButtonConfirm");
    tap(ok);
    tap(ok);  // a second tap during the close sells nothing more
    // Long enough for both popups to close, which also has to lift the pause.
    stepSeconds(1);
    EXPECT_EQ(player->currencyCoinInt(), coins + 40);
    EXPECT_EQ(player->mapSpellDirector.count(SpellId::Pistol), 0u);
    EXPECT_EQ(hub->shownPopup<PopupSpellInfo>(), nullptr);
    EXPECT_FALSE(director->isPaused());

    // The Pistol's slot must be empty and usable again: the next new spell, Fireball, lands in it.
    ASSERT_FALSE(buy->listItem[1]->isActivated());
    player->upgradeSpell(levels(SpellId::Fireball)[0]);
    EXPECT_EQ(buy->listItem[1]->spellId(), SpellId::Fireball);
}

TEST_F(PopupSpellInfoTest, TheHerosOwnSpellCannotBeSold) {
    PopupSpellInfo* info = open(SpellId::Axe);
    EXPECT_FALSE(info->buttonSell->interactable());
    EXPECT_TRUE(info->markerCannotSold->activeSelf());
    // Calls the handler directly, past the disabled button, so the refusal must also hold in the
    // handler itself.
    info->onClickButtonSell();
    stepSeconds(0.5);
    EXPECT_EQ(hub->shownPopup<PopupConfirmSellSpell>(), nullptr);
    EXPECT_EQ(player->getSpellLevel(SpellId::Axe), 1);
}

TEST_F(PopupSpellInfoTest, ClosingTheConfirmationOtherwiseSellsNothing) {
    // The confirmation is left once by the back key and once by its close button, with the same
    // outcome expected.
    for (const bool byBackKey : {true, false}) {
        PopupSpellInfo* info = open(SpellId::Pistol);
        const int coins = player->currencyCoinInt();
        tap(*info->buttonSell->owner());
        stepSeconds(0.5);
        auto* confirm = hub->shownPopup<PopupConfirmSellSpell>();
        ASSERT_NE(confirm, nullptr);
        if (byBackKey)
            engine::Input::pressBackKey();
        else
            tap(child(*confirm, "Panel/ButtonClose"));
        stepSeconds(1);
        EXPECT_EQ(hub->shownPopup<PopupConfirmSellSpell>(), nullptr) << byBackKey;
        // The same popup object must still be up, and the battle still paused: closing the
        // confirmation ends neither.
        EXPECT_EQ(hub->shownPopup<PopupSpellInfo>(), info) << byBackKey;
        EXPECT_EQ(player->getSpellLevel(SpellId::Pistol), 3) << byBackKey;
        EXPECT_EQ(player->currencyCoinInt(), coins) << byBackKey;
        EXPECT_TRUE(director->isPaused()) << byBackKey;
        // Closes the info popup so the second round opens it afresh.
        info->Close();
        stepSeconds(1);
    }
}

}  // namespace
}  // namespace Quorin::test
