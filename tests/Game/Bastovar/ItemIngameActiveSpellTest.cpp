/*
 * Covers an active-spell slot in two ways: its cooldown share as plain arithmetic, with no scene,
 * and a whole slot inside a battle. The battle test follows one slot from hidden, through taking a
 * spell and opening the details popup, to deactivation. The popup holds the battle paused while it
 * is open.
 */
#include "Game/Bastovar/ItemIngameActiveSpell.h"

#include <gtest/gtest.h>

#include <limits>

#include "Popup/PopupSpellInfo.h"
#include "tests/Meta/BattleHudFixture.h"

namespace Quorin::test {
namespace {

TEST(ItemIngameActiveSpellFill, TheShareOfTheCooldownStillToRun) {
    // The most negative float, unlike min(), which is the smallest positive normal one.
    constexpr float lowest = std::numeric_limits<float>::lowest();
    struct Case {
        float now, next, cooldown, fill;
    };
    // The expected share is (next - now) / cooldown held between 0 and 1. At 11.5 that is 0.5 / 2
    // = 0.25; at 9 it is 1.5, held at 1. A cooldown of zero or less gives 0.
    for (const Case c : {
             Case{10, 12, 2, 1},        // has just fired
             Case{11, 12, 2, 0.5f},     // halfway
             Case{11.5f, 12, 2, 0.25f},
             Case{12, 12, 2, 0},        // ready
             Case{20, 12, 2, 0},        // ready long ago: held at 0
             Case{9, 12, 2, 1},         // more than a cooldown to go: held at 1
             Case{11, 12, 0, 0},        // a cooldown of 0 is always empty
             Case{5, lowest, 2, 0},     // never fired yet
             Case{11, 12, -2, 0},
         }) {
        EXPECT_FLOAT_EQ(ItemIngameActiveSpell::cooldownFill(c.now, c.next, c.cooldown), c.fill)
            << c.now << " " << c.next << " " << c.cooldown;
    }
}

class ItemIngameActiveSpellTest : public BattleHudTest {};

TEST_F(ItemIngameActiveSpellTest, ASlotShowsItsSpellAndATapOpensItsDetailsPaused) {
    ItemIngameActiveSpell* slot = nullptr;
    makeBattle([&slot](SceneObject& root) {
        SceneObject* o = SceneObject::create("Slot", &root).get();
        slot = o->addComponent<ItemIngameActiveSpell>();
        slot->groupActivated = SceneObject::create("Activated", o);
        slot->icon = slot->groupActivated->addComponent<engine::Image>();
        slot->sliderCooldown = slot->groupActivated->addComponent<engine::Slider>();
        // Starts hidden, so the active check after setData proves that setData showed it.
        slot->groupActivated->setActive(false);
    });
    stepSeconds(2);
    auto spell = std::make_shared<SpellAsset>();
    spell->spellId = SpellId::Pistol;
    spell->icon = "pistol";
    slot->setData(spell);
    EXPECT_TRUE(slot->isActivated());
    EXPECT_EQ(slot->spellId(), SpellId::Pistol);
    EXPECT_TRUE(slot->groupActivated->activeSelf());
    EXPECT_EQ(slot->icon->sprite, "pistol");
    EXPECT_EQ(slot->sliderCooldown->value(), 1);

    slot->onClick();
    auto* info = hub->shownPopup<PopupSpellInfo>();
    ASSERT_NE(info, nullptr);
    // Compares shared pointers, so the popup must hold this very asset, not an equal copy.
    EXPECT_EQ(info->spellAsset, spell);
    EXPECT_TRUE(director->isPaused());
    info->Close();
    stepSeconds(0.5);
    EXPECT_FALSE(director->isPaused());

    slot->deactivate();
    EXPECT_FALSE(slot->isActivated());
    EXPECT_FALSE(slot->groupActivated->activeSelf());
}

}  // namespace
}  // namespace Quorin::test
