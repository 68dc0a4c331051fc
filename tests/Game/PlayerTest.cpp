/*
 * Checks the in-battle player: what a hero brings in, how spells are upgraded and sold, and which
 * value each piece of equipment, bonus, curse or fate changes. The setup registers one spell, the
 * pistol, and makes it the hero's exclusive spell, so setData alone teaches it. Players that never
 * call setData start without coins, which the table test and the coin test rely on. Spell changes
 * are followed through a recorder component on the player's object.
 */
#include "Game/Player.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Helper/IngameResourceHolder.h"
#include "Helper/SpellCatalog.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;

// Notes every spell update.
class SpellUpdates : public engine::Component, public EventListener<OnSpellUpdatedEvent> {
public:
    std::vector<OnSpellUpdatedEvent> seen;
    void OnEvent(OnSpellUpdatedEvent e) override { seen.push_back(e); }

protected:
    // Listening is tied to the enabled state, so the recorder stops by itself when its object goes
    // away.
    void onEnable() override { EventListening::StartEventListener<OnSpellUpdatedEvent>(this); }
    void onDisable() override { EventListening::StopEventListener<OnSpellUpdatedEvent>(this); }
};

// Works for any asset type with id and value1. The other fields keep their defaults, so a case
// depends on these two alone.
template <typename T>
T asset(int id, float value1) {
    T a;
    a.id = id;
    a.value1 = value1;
    return a;
}

class PlayerTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto pistol = std::make_shared<SpellAsset>();
        pistol->spellId = SpellId::Pistol;
        pistol->spellGroup = SpellGroup::Axe;
        pistol->spellClass = SpellClass::Physic;
        pistol->listUpgradeAsset.resize(6);
        // Ids run from 1 to 6 at indices 0 to 5, so the entry for level n is at index n - 1.
        for (int i = 0; i < 6; ++i) pistol->listUpgradeAsset[static_cast<std::size_t>(i)].id = i + 1;
        registry.listSpellAsset = {pistol};
        // Initialised once the registry lists the pistol, the spell that setData later teaches.
        SpellCatalog::lateInit();
        hero->id = 7;
        hero->grade = HeroGrade::Magic;
        hero->exclusiveSpell = SpellId::Pistol;
        SceneObject* o = SceneObject::create("Player").get();
        player = o->addComponent<Player>();
        // Added before any setData call, so the event for the exclusive spell is recorded too.
        updates = o->addComponent<SpellUpdates>();
    }

    PersistenceAsset registry;
    std::shared_ptr<HeroAsset> hero = std::make_shared<HeroAsset>();
    Player* player = nullptr;
    SpellUpdates* updates = nullptr;
};

TEST_F(PlayerTest, SetDataGivesTheHerosStatsStartCoinsAndExclusiveSpell) {
    player->setData(hero, nullptr);
    // A Magic hero not owned (level 0): one step below the level-1 stats.
    EXPECT_FLOAT_EQ(player->heroStat().attack, 111);
    EXPECT_FLOAT_EQ(player->attackPower(), 111);
    EXPECT_EQ(player->currencyCoinInt(), 34);
    EXPECT_EQ(player->getSpellLevel(SpellId::Pistol), 1);
    // Exactly one event: starting with a spell counts as one addition, with no upgrade after it.
    ASSERT_EQ(updates->seen.size(), 1u);
    EXPECT_EQ(updates->seen[0].updatedType, SpellUpdateType::AddNew);
    EXPECT_EQ(updates->seen[0].spellId, SpellId::Pistol);
}

TEST_F(PlayerTest, SellingRefundsTheTablePriceOfTheLevelWithoutTheBonus) {
    player->setData(hero, nullptr);
    const auto& levels = registry.listSpellAsset[0]->listUpgradeAsset;
    // setData has already given level 1, so the upgrades begin with index 1 and end at level 3.
    player->upgradeSpell(levels[1]);
    player->upgradeSpell(levels[2]);
    ASSERT_EQ(player->getSpellLevel(SpellId::Pistol), 3);
    // The price the sale popup shows is the one paid.
    EXPECT_EQ(player->getSellPrice(SpellId::Pistol), 40);
    // Read after the hero's start coins are in, so only the sale shows in the difference.
    const int before = player->currencyCoinInt();
    player->sellSpell(SpellId::Pistol);
    EXPECT_EQ(player->currencyCoinInt(), before + 40);
    // A sale drops the spell altogether, from level 3 to 0, rather than by one level.
    EXPECT_EQ(player->getSpellLevel(SpellId::Pistol), 0);
    EXPECT_EQ(updates->seen.back().updatedType, SpellUpdateType::Remove);
    // Not learned: nothing.
    player->sellSpell(SpellId::Pistol);
    EXPECT_EQ(player->currencyCoinInt(), before + 40);
    // A spell that is not learned has the price 0, which agrees with the second sale paying
    // nothing.
    EXPECT_EQ(player->getSellPrice(SpellId::Pistol), 0);
}

TEST_F(PlayerTest, EquipmentAddsFlatAttackAndItsStatByIdTable) {
    player->setData(hero, nullptr);
    // The order of the values matters: the first is the flat attack, and a second one goes to the
    // stat chosen by the id.
    auto piece = [](int id, SpellClass cls, std::vector<float> values) {
        auto e = std::make_shared<EquipmentAsset>();
        e->id = id;
        e->affectedClass = cls;
        for (float v : values) e->listValue.push_back({v, false});
        return e;
    };
    const float attack = player->attackPower();
    player->addNewEquipment(piece(9, SpellClass::None, {5, 0.1f}));
    EXPECT_FLOAT_EQ(player->attackPower(), attack + 5);
    // For id 9 the second value, 0.1, lands in the range, while the 5 went to the attack.
    EXPECT_FLOAT_EQ(player->equipmentBuff().spellStat().stat().range, 0.1f);
    player->addNewEquipment(piece(3, SpellClass::Magic, {5}));
    // Flat attack adds up over the pieces: 5 + 5 = 10 above the hero's own.
    EXPECT_FLOAT_EQ(player->attackPower(), attack + 10);
    EXPECT_FLOAT_EQ(player->equipmentBuff().spellStat().stat().range, 0.1f);
    // With a single value, id 3 uses its 5 twice, as flat attack and as damage for its class. The
    // range checked above stays at 0.1.
    EXPECT_FLOAT_EQ(player->equipmentBuff().classDamage().mapClassDamage().at(SpellClass::Magic), 5);
    EXPECT_EQ(player->listEquipment().size(), 2u);
}

TEST_F(PlayerTest, WaveBonusesCursesAndFatesWriteTheirTableEntries) {
    // Each row names a table, an id and the value put in, then reads back the one number it should
    // change. Input and result differ where the entry converts: bonus 10 turns 2.9 into 2 cards,
    // and curse 1 turns 0.1 into -0.1.
    struct Case {
        enum Kind { Bonus, Curse, Fate } kind;
        int id;
        float x;
        std::function<float(const Player&)> read;
        float expected;
    };
    const auto classDamage = [](SpellClass c) {
        return [c](const Player& p) {
            // A class without an entry reads as 0, so a wrong table entry gives a failed
            // comparison instead of the exception that at() would throw.
            const auto& m = p.waveBonusBuff().classDamage().mapClassDamage();
            auto it = m.find(c);
            return it == m.end() ? 0.0f : it->second;
        };
    };
    const std::vector<Case> cases = {
        {Case::Bonus, 1, 0.5f, [](const Player& p) { return p.waveBonusBuff().heroAttack().buff(); }, 0.5f},
        {Case::Bonus, 2, 0.3f, [](const Player& p) { return p.waveBonusBuff().spellStat().stat().critDamage; }, 0.3f},
        {Case::Bonus, 3, 0.1f, [](const Player& p) { return p.waveBonusBuff().spellStat().stat().critRate; }, 0.1f},
        {Case::Bonus, 4, 20, [](const Player& p) { return p.currencyCoin(); }, 20},
        {Case::Bonus, 5, 0.2f, classDamage(SpellClass::Magic), 0.2f},
        {Case::Bonus, 6, -0.2f, [](const Player& p) { return p.waveBonusBuff().monsterBuff().movementSpeed(); }, -0.2f},
        {Case::Bonus, 7, 0.4f, [](const Player& p) { return p.waveBonusBuff().monsterBuff().takeMoreDamage(); }, 0.4f},
        {Case::Bonus, 8, 0.2f, classDamage(SpellClass::Nature), 0.2f},
        {Case::Bonus, 9, 0.2f, classDamage(SpellClass::Physic), 0.2f},
        {Case::Bonus, 10, 2.9f, [](const Player& p) { return static_cast<float>(p.currencyFateCard()); }, 2},
        {Case::Curse, 1, 0.1f, [](const Player& p) { return p.waveBonusBuff().heroAttack().buff(); }, -0.1f},
        {Case::Curse, 2, 0.2f, [](const Player& p) { return p.waveBonusBuff().monsterBuff().movementSpeed(); }, 0.2f},
        {Case::Curse, 6, 0.3f, classDamage(SpellClass::Chaos), -0.3f},
        {Case::Curse, 7, 0.5f, [](const Player& p) { return p.waveBonusBuff().monsterBuff().hpBuff(); }, 0.5f},
        {Case::Fate, 1, 0.3f, classDamage(SpellClass::Chaos), 0.3f},
        {Case::Fate, 2, 15, [](const Player& p) { return p.currencyCoin(); }, 15},
    };
    for (const Case& c : cases) {
        // A new player for each row keeps effects from adding up. Bonus 1 and curse 1, for
        // example, write to the same hero attack buff.
        SceneObject* o = SceneObject::create("Fresh").get();
        auto* fresh = o->addComponent<Player>();
        // The same id means different things in each table: 1 raises the attack as a bonus, lowers
        // it as a curse and adds Chaos damage as a fate.
        switch (c.kind) {
            case Case::Bonus: fresh->addWaveBonus(asset<WaveBonusAsset>(c.id, c.x)); break;
            case Case::Curse: fresh->addCurse(asset<CurseAsset>(c.id, c.x)); break;
            case Case::Fate: fresh->addFate(asset<FateAsset>(c.id, c.x)); break;
        }
        EXPECT_FLOAT_EQ(c.read(*fresh), c.expected) << "kind " << c.kind << " id " << c.id;
    }
}

TEST_F(PlayerTest, CoinsTruncateAndPurchasesHaveNoFloor) {
    // Without setData the player starts at 0, so exactly 10.9 is held. The fraction is kept and
    // only the whole-number reading drops it.
    player->updateCoin(10.9f, false);
    EXPECT_EQ(player->currencyCoinInt(), 10);
    player->updateCoin(-25, true);  // a purchase: the flag never scales a spend
    // 10.9 - 25 = -14.1: the full price is taken and the balance may go below zero.
    EXPECT_FLOAT_EQ(player->currencyCoin(), -14.1f);
    // Truncation goes toward zero, so -14.1 reads as -14, not -15.
    EXPECT_EQ(player->currencyCoinInt(), -14);
}

}  // namespace
}  // namespace Quorin
