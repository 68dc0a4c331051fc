/*
 * Checks that the item slots of MetaBuySpell mirror the spells the player holds as these are
 * learned, upgraded and sold. A small registry of three spells feeds SpellCatalog, the battle
 * scene gets the component with two slots, and the player's own calls then drive every change. No
 * frame is stepped between those calls and the checks, so the slots must update at once.
 */
#include "Meta/MetaBuySpell.h"

#include <gtest/gtest.h>

#include <memory>

#include "AssetData/PersistenceAsset.h"
#include "Helper/SpellCatalog.h"
#include "tests/Meta/BattleHudFixture.h"

namespace Quorin::test {
namespace {

class MetaBuySpellTest : public BattleHudTest {};

TEST_F(MetaBuySpellTest, TheSlotsFollowTheSpellsHeld) {
    PersistenceAsset registry;
    for (SpellId id : {SpellId::Pistol, SpellId::Fireball, SpellId::Axe}) {
        auto s = std::make_shared<SpellAsset>();
        s->spellId = id;
        s->listUpgradeAsset.resize(6);
        // Ids run from 1 to 6 while the index runs from 0 to 5, so entry [0] is level 1 and entry
        // [1] is level 2.
        for (int i = 0; i < 6; ++i) s->listUpgradeAsset[static_cast<std::size_t>(i)].id = i + 1;
        registry.listSpellAsset.push_back(s);
    }
    // Called once the registry is filled; the getSpellAsset lookups further down need the three
    // spells to be there.
    SpellCatalog::lateInit();
    MetaBuySpell* buy = nullptr;
    makeBattle([&buy](SceneObject& root) {
        buy = SceneObject::create("Buy", &root)->addComponent<MetaBuySpell>();
        buy->textPrice = SceneObject::create("Price", buy->owner())->addComponent<engine::Text>();
        // Two slots for three spells, so that the third one finds no room.
        for (int i = 0; i < 2; ++i) {
            auto* slot = SceneObject::create("Slot", &root)->addComponent<ItemIngameActiveSpell>();
            slot->textLevel = SceneObject::create("Level", slot->owner())->addComponent<engine::Text>();
            buy->listItem.emplace_back(slot);
        }
    });
    stepSeconds(3);
    const auto level = [](SpellId id) { return &SpellCatalog::getSpellAsset(id)->listUpgradeAsset; };
    player->upgradeSpell((*level(SpellId::Pistol))[0]);
    player->upgradeSpell((*level(SpellId::Fireball))[0]);
    // A second Pistol upgrade raises the level in slot 0 and takes no new slot, which leaves
    // Fireball in slot 1.
    player->upgradeSpell((*level(SpellId::Pistol))[1]);
    EXPECT_EQ(buy->listItem[0]->spellId(), SpellId::Pistol);
    EXPECT_EQ(buy->listItem[0]->textLevel->text, "Lv.2");
    EXPECT_EQ(buy->listItem[1]->spellId(), SpellId::Fireball);
    player->upgradeSpell((*level(SpellId::Axe))[0]);  // no free slot: left alone
    // Selling empties slot 0 in place: Fireball does not move up, and Axe, though held, does not
    // take over the free slot.
    player->sellSpell(SpellId::Pistol);
    EXPECT_FALSE(buy->listItem[0]->isActivated());
    player->upgradeSpell((*level(SpellId::Axe))[1]);  // its slot is not found: left alone
    EXPECT_FALSE(buy->listItem[0]->isActivated());
    EXPECT_EQ(buy->listItem[1]->spellId(), SpellId::Fireball);
    EXPECT_EQ(buy->textPrice->text, "<color=#FFFFFF>10</color>") << "the starting coins cover the first price";
}

}  // namespace
}  // namespace Quorin::test
