/*
 * Checks relics from storage to effect: levels, reserve cards, the formation, the buff that
 * equipped relics add up to, effect texts, upgrade prices, chest draws and lookups. The main
 * fixture fills a registry with relics of known values and starts a RelicManager; tests then work
 * through its static shortcuts sLevel, sReserveCard and sFormation, which are null once the
 * manager is gone. Expected buffs are built separately from a table of target codes and compared
 * part by part. What must last is read again after a restart. A smaller fixture at the end covers
 * the start-up switch that unlocks relics.
 */
#include "Helper/RelicManager.h"

#include <gtest/gtest.h>

#include "tests/Framework/Utility/StartupFixture.h"

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/Device.h"
#include "Framework/Utility/InitScript.h"
#include "Helper/CurrencyStore.h"
#include "Helper/SpellCatalog.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin {
namespace {

using engine::PrefStore;

// The arguments are the value at level 1, the amount added per step, and the number of levels in a
// step. An interval of 0 is valid input and means the value never steps.
ValueIncrement increment(float value, float incrementValue, std::int32_t interval) {
    ValueIncrement v;
    v.value = value;
    v.incrementValue = incrementValue;
    v.incrementInterval = interval;
    return v;
}

// The three values differ in size and sign, so a swapped or dropped one shows in a buff
// comparison. They and their steps are exact in binary floating point, so sums of them can be
// compared with EXPECT_EQ.
std::shared_ptr<RelicAsset> relic(std::int32_t id, HeroGrade grade = HeroGrade::Common) {
    auto r = std::make_shared<RelicAsset>();
    r->id = id;
    r->grade = grade;
    r->effect = "{0}|{1}|{2}";
    // At level 11: 2.75 + 2 x 0.5 = 3.75, -1.75 and 4.5 + 3 x 0.25 = 5.25.
    r->value1 = increment(2.75f, 0.5f, 5);
    // A step of 0 keeps this at -1.75 whatever the level. It also carries the negative case to a
    // whole-number target: relic 39 puts it into rerolls, where it counts as -1.
    r->value2 = increment(-1.75f, 0, 1);
    r->value3 = increment(4.5f, 0.25f, 3);
    return r;
}

// What the three values of each relic add to, as the game's design lists them. Codes: "attack",
// "coins", "coinRate", "rerolls", "class:<SpellClass>", "all:<SpellStatType>",
// "group:<SpellGroup>:<SpellStatType>"; "" adds nothing.
const std::map<std::int32_t, std::vector<std::string>>& designedTargets() {
    // A code's position in its row picks the value it takes: relic 35 sends value1 to rerolls and
    // value2 to the coin rate, relic 39 the other way round. Values beyond the end of a row are
    // not used by the buff.
    static const std::map<std::int32_t, std::vector<std::string>> rows{
        {1, {"attack"}},
        {2, {"coins"}},
        {3, {"all:CritDamage"}},
        {4, {"all:ProjectileSpeed"}},
        {5, {"attack"}},
        {6, {"coins"}},
        {7, {"attack", "all:CritDamage"}},
        {8, {"class:Physic"}},
        {9, {"group:Spark:ProjectileInterval", "group:Spark:Damage"}},
        {10, {"group:FireBall:CritRate", "group:FireBall:Damage"}},
        {11, {"group:Blade:CritRate", "group:Blade:Damage"}},
        {12, {"group:EnergyBall:Cooldown", "group:EnergyBall:Damage"}},
        {13, {"group:Boomerang:Cooldown", "group:Boomerang:Damage"}},
        {14, {"group:ShootingStar:Cooldown", "group:ShootingStar:Damage"}},
        {15, {"group:ForkedLightning:Cooldown", "group:ForkedLightning:Damage"}},
        {16, {"group:ChainLightning:CritRate", "group:ChainLightning:Damage"}},
        {17, {"group:Hellfire:Cooldown", "group:Hellfire:Damage"}},
        {18, {"group:MagicArrow:CritRate", "group:MagicArrow:Damage"}},
        {19, {"group:Bubble:ProjectileSpeed", "group:Bubble:Damage"}},
        {20, {"group:Thorns:CritRate", "group:Thorns:Damage"}},
        {21, {"group:PoisonCloud:CritRate", "group:PoisonCloud:Damage"}},
        {22, {"group:Axe:Cooldown", "group:Axe:Damage"}},
        {23, {"group:Bomb:Cooldown", "group:Bomb:Damage"}},
        {24, {"group:Missile:Cooldown", "group:Missile:Damage"}},
        {25, {"group:Laser:CritRate", "group:Laser:Damage"}},
        {26, {"group:ThunderCalling:Cooldown", "group:ThunderCalling:Damage"}},
        {27, {"group:BabyDragon:CritRate", "group:BabyDragon:Damage"}},
        {28, {"group:RollingStone:Cooldown", "group:RollingStone:Damage"}},
        {29, {"group:SwordWind:CritRate", "group:SwordWind:Damage"}},
        {30, {"group:IceBolt:Cooldown", "group:IceBolt:Damage"}},
        {31, {"group:Tornado:ProjectileInterval", "group:Tornado:Damage"}},
        {32, {"group:BlackHole:Duration", "group:BlackHole:ProjectileInterval", "group:BlackHole:Damage"}},
        {33, {"group:ChaosDragon:CritRate", "group:ChaosDragon:CritDamage", "group:ChaosDragon:Damage"}},
        {34, {"attack"}},
        {35, {"rerolls", "coinRate"}},
        {36, {"class:Physic"}},
        {37, {"class:Magic"}},
        {38, {"class:Nature"}},
        {39, {"coinRate", "rerolls"}},
        {40, {"attack", "class:Physic"}},
        {41, {"attack", "class:Nature"}},
        {42, {"attack", "class:Magic"}},
        {43, {"all:CritDamage", "all:CritRate"}},
        {44, {"coins", "coinRate", "rerolls"}},
        {45, {"attack", "all:CritDamage"}},
        {46, {"class:Physic", "class:Magic", "class:Nature"}},
        {47, {"class:Chaos", "all:Cooldown"}},
    };
    return rows;
}

// "group:Axe:Damage" gives three parts and "attack" gives one. An empty code gives none, because
// the first getline already fails on an empty stream.
std::vector<std::string> split(const std::string& code) {
    std::vector<std::string> parts;
    std::stringstream in(code);
    for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
    return parts;
}

// The buff the design asks for, built field by field without the store's table.
void addDesigned(OutOfBattleBuffs& buff, const std::string& code, float value) {
    const auto p = split(code);
    // Has to come before p[0] is read, since an empty code splits into no parts.
    if (p.empty()) return;
    if (p[0] == "attack") buff.heroAttack().updateValue(value);
    // Coins are counted in whole numbers, so the fraction is cut toward zero: 3.75 adds 3 and
    // -1.75 would add -1, where rounding down would give -2. Rerolls below follow the same rule.
    if (p[0] == "coins") buff.startCoinBuff().updateValue(static_cast<std::int32_t>(std::trunc(value)));
    if (p[0] == "coinRate") buff.startCoinBuff().updateAcquisitionBuff(value);
    if (p[0] == "rerolls") buff.rerollCountBuff().updateValue(static_cast<std::int32_t>(std::trunc(value)));
    // The result of tryParse is dereferenced directly, so the name in the table must be spelled as
    // the enum's parser expects. The same holds for the two lines below.
    if (p[0] == "class") buff.classDamage().update(*tryParse<SpellClass>(p[1]), value);
    if (p[0] == "all") buff.spellStat().stat().update(*tryParse<SpellStatType>(p[1]), value);
    // Codes for one group meet in one entry: relic 32 fills the duration, projectile interval and
    // damage of BlackHole.
    if (p[0] == "group") buff.groupStat().pullStatBuff(*tryParse<SpellGroup>(p[1])).update(*tryParse<SpellStatType>(p[2]), value);
}

// Compares each part on its own with EXPECT, so one run reports every part that differs. The maps
// are compared with their keys, so an entry that exists but holds only zeros also counts as a
// difference.
void expectSameBuff(const OutOfBattleBuffs& actual, const OutOfBattleBuffs& expected) {
    EXPECT_EQ(actual.heroAttack().value(), expected.heroAttack().value());
    EXPECT_EQ(actual.heroAttack().buff(), expected.heroAttack().buff());
    EXPECT_EQ(actual.startCoinBuff().value(), expected.startCoinBuff().value());
    EXPECT_EQ(actual.startCoinBuff().acquisitionBuff(), expected.startCoinBuff().acquisitionBuff());
    EXPECT_EQ(actual.rerollCountBuff().value(), expected.rerollCountBuff().value());
    EXPECT_EQ(actual.classDamage().mapClassDamage(), expected.classDamage().mapClassDamage());
    EXPECT_EQ(actual.groupStat().mapGroupStat(), expected.groupStat().mapGroupStat());
    EXPECT_EQ(actual.spellStat().stat(), expected.spellStat().stat());
}

// Gives each test a started manager over relics 1 to 48 and 100; the last two have no row in the
// design table and stand for unknown ids. The registry is declared before the manager, so the
// manager is destroyed first, while the assets still exist.
class RelicManagerTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        for (std::int32_t id = 1; id <= 48; ++id) registry.listRelic.push_back(relic(id));
        registry.listRelic.push_back(relic(100));
        // The registry must be filled by now, because lateInit sorts its list by grade.
        startRelics();
    }
    // New store objects on the file, started as start-up starts them.
    void startRelics() {
        // Destroying a manager nulls the static shortcuts, so the old one has to go first. A plain
        // assignment would build the new manager while the old one still lived and destroy the old
        // one afterwards.
        relics.reset();
        relics = std::make_unique<RelicManager>();
        relics->init();
        relics->lateInit();
    }
    // Replaces both the stored state's session and the manager, so what a test reads afterwards
    // has to come from what was saved.
    void restartRelics() {
        restart();
        startRelics();
    }
    // Valid only while a manager exists, since sFormation is null after relics.reset().
    RelicManager::Formation& formation() { return *RelicManager::sFormation; }
    // Owned at `level` and in the first empty slot.
    std::shared_ptr<RelicAsset> equip(std::int32_t id, std::int32_t level) {
        auto r = registry.getRelic(id);
        RelicManager::sLevel->setLevel(id, level);
        // The result is the slot number, so a relic that found no place fails here and not later
        // as a puzzling buff mismatch.
        EXPECT_GE(formation().addToEmptySlot(r), 0);
        return r;
    }

    PersistenceAsset registry;
    std::unique_ptr<RelicManager> relics;
};

TEST_F(RelicManagerTest, ANewPlayerOwnsNoRelicAndEquipsNothing) {
    for (const auto& r : registry.listRelic) EXPECT_FALSE(RelicManager::sLevel->isOwned(r->id)) << r->id;
    EXPECT_TRUE(formation().listCurrentAsset().empty());
    // The first start writes two formation entries and nothing for levels or cards, so a relic
    // that is not owned is simply one without a level entry.
    EXPECT_EQ(committed(), (std::map<std::string, std::string>{
                               {"FormationDefault_CurrentPick_RelicHelperFormationHelper", "1"},
                               {"Formation1_CurrentPick_RelicHelperFormationHelper", "AQ=="}}));
    const OutOfBattleBuffs buff = RelicManager::buildRelicBuff();
    expectSameBuff(buff, OutOfBattleBuffs{});
    // The comparison above would also pass if a default buff already held entries, so the maps are
    // checked for being empty as well.
    EXPECT_TRUE(buff.classDamage().mapClassDamage().empty());
    EXPECT_TRUE(buff.groupStat().mapGroupStat().empty());

    // A later start writes nothing more.
    restartRelics();
    EXPECT_EQ(committed().size(), 2u);
}

TEST_F(RelicManagerTest, LevelsCardsAndEquippedRelicsSurviveARestart) {
    RelicManager::sReserveCard->updateReservedCard(12, 5);  // owns relic 12, keeps 4 cards
    // The first card brought relic 12 to level 1, so this makes it level 2. Raising the level here
    // takes no cards, which is why 4 are still expected after the restart.
    RelicManager::sLevel->upgrade(12);
    formation().addToEmptySlot(registry.getRelic(12));
    formation().addToEmptySlot(registry.getRelic(3));
    // Emptying slot 0 does not move relic 3 down. The saved formation has to keep the hole, so
    // that slot 0 comes back as null and slot 1 still holds relic 3.
    formation().remove(0);
    restartRelics();
    EXPECT_EQ(RelicManager::sLevel->getLevel(12), 2);
    EXPECT_EQ(RelicManager::sReserveCard->getReservedCards(12), 4);
    ASSERT_EQ(formation().listCurrentAsset().size(), 2u);
    EXPECT_EQ(formation().listCurrentAsset()[0], nullptr);
    // Shared pointers compare by address, so the reloaded slot must hold the registry's own asset
    // and not a copy.
    EXPECT_EQ(formation().listCurrentAsset()[1], registry.getRelic(3));
    const auto saved = committed();
    EXPECT_EQ(saved.at("ReservedCard_RelicHelper_12"), "4");
    EXPECT_EQ(saved.at("LevelHelper_RelicHelper_12"), "2");
}

// Every relic id, alone in the formation at level 11, against the design's table; ids outside
// it add nothing.
TEST_F(RelicManagerTest, EachRelicAddsItsValuesWhereTheDesignSays) {
    // Level 11 is ten levels past the first: value1 has taken 10 / 5 = 2 steps and value3 10 / 3 =
    // 3 whole ones. The order matters, as code i of a row takes values[i].
    const float values[] = {3.75f, -1.75f, 5.25f};
    for (std::int32_t id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                            25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
                            48, 100}) {
        SCOPED_TRACE("relic " + std::to_string(id));
        // Empties the formation, otherwise the relics of earlier rounds would add their values
        // too.
        formation().save({});
        equip(id, 11);
        OutOfBattleBuffs expected;
        const auto row = designedTargets().find(id);
        // An id without a row leaves the expected buff at its default.
        if (row != designedTargets().end())
            for (std::size_t i = 0; i < row->second.size(); ++i) addDesigned(expected, row->second[i], values[i]);
        expectSameBuff(RelicManager::buildRelicBuff(), expected);
    }
    // A std::map keeps only the first of two rows with the same id, so a mistyped id in the table
    // would show up as a lower count.
    EXPECT_EQ(designedTargets().size(), 47u);
}

TEST_F(RelicManagerTest, CoinsAndRerollsTakeTheWholePartTowardZero) {
    // Relic 44 sends value1 to coins, value2 to the coin rate and value3 to rerolls. This is the
    // registry's own object, so changes made to it show in the next buildRelicBuff without a
    // restart.
    auto r44 = registry.getRelic(44);
    r44->value1 = increment(10.9f, 0, 1);
    r44->value2 = increment(0.1f, 0, 1);
    r44->value3 = increment(-1.9f, 0, 1);
    equip(44, 1);
    const OutOfBattleBuffs buff = RelicManager::buildRelicBuff();
    EXPECT_EQ(buff.startCoinBuff().value(), 10);
    // The coin rate is a fraction and is not cut, or 0.1 would become 0.
    EXPECT_EQ(buff.startCoinBuff().acquisitionBuff(), 0.1f);
    EXPECT_EQ(buff.rerollCountBuff().value(), -1);

    // A damaged authored value is held to the int range instead of overflowing.
    r44->value1 = increment(1e20f, 0, 1);
    // NaN cannot be held to either end of the range, so it counts as 0. In C++ a direct cast of
    // NaN or of 1e20 to a 32-bit integer is undefined behaviour, so the check has to come before
    // the cast.
    r44->value3 = increment(std::nanf(""), 0, 1);
    const OutOfBattleBuffs held = RelicManager::buildRelicBuff();
    EXPECT_EQ(held.startCoinBuff().value(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(held.rerollCountBuff().value(), 0);
}

TEST_F(RelicManagerTest, EquippedRelicsAddUpAndEmptySlotsAreSkipped) {
    equip(40, 1);  // attack 2.75, Physic -1.75
    equip(8, 6);   // Physic 3.25, taken off again below
    equip(32, 1);
    formation().remove(1);
    equip(46, 1);  // into the emptied slot: Physic 2.75, Magic -1.75, Nature 4.5
    // Three slots and not four show that relic 46 took the hole at index 1 instead of a new slot
    // at the end.
    ASSERT_EQ(formation().listCurrentAsset().size(), 3u);
    const OutOfBattleBuffs buff = RelicManager::buildRelicBuff();
    // Attack comes from relic 40 alone.
    EXPECT_EQ(buff.heroAttack().value(), 2.75f);
    // Relics 40 and 46 meet in Physic: -1.75 + 2.75 = 1. If the removed relic 8 still counted, it
    // would be 4.25.
    EXPECT_EQ(buff.classDamage().mapClassDamage(),
              (std::map<SpellClass, float>{{SpellClass::Physic, 1.0f}, {SpellClass::Magic, -1.75f}, {SpellClass::Nature, 4.5f}}));
    SpellStat blackHole;
    blackHole.duration = 2.75f;
    blackHole.projectileInterval = -1.75f;
    blackHole.damage = 4.5f;
    EXPECT_EQ(buff.groupStat().mapGroupStat(), (std::map<SpellGroup, SpellStat>{{SpellGroup::BlackHole, blackHole}}));
}

TEST_F(RelicManagerTest, LevelValuesStepEveryIntervalFromLevelOne) {
    struct Case {
        ValueIncrement v;
        std::int32_t level;
        float multiplier, result;
    };
    // The result is (value + step x whole intervals past level 1) x multiplier. With 1.5, 0.25 and
    // 5, level 5 is four levels past and has no step, level 6 has one and gives 1.75, and level 20
    // has 19 / 5 = 3 and gives 2.25. An interval of 0 gives the plain value instead of a division
    // by zero.
    const Case cases[] = {
        {increment(1.5f, 0.25f, 5), 1, 1, 1.5f},  {increment(1.5f, 0.25f, 5), 5, 1, 1.5f},
        {increment(1.5f, 0.25f, 5), 6, 1, 1.75f}, {increment(1.5f, 0.25f, 5), 20, 1, 2.25f},
        {increment(1.5f, 0.25f, 0), 20, 1, 1.5f}, {increment(0.1f, 0.05f, 1), 3, 100, (0.1f + 0.05f * 2) * 100},
        {increment(-0.05f, -0.01f, 2), 20, 1, -0.05f - 0.01f * 9},
    };
    // EXPECT_EQ compares floats exactly, so the less even results are written as float
    // expressions; a rounded decimal could miss by the last bit.
    for (const Case& c : cases)
        EXPECT_EQ(RelicManager::getValueIncrement(c.v, c.level, c.multiplier), c.result) << c.level;
}

// Every relic id's effect text with the values 0.25, 0.5 and 2 at level 1.
TEST_F(RelicManagerTest, EffectTextsShowValuesScaledByRelicId) {
    // For these ids all three placeholders are multiplied by 100, which turns stored fractions
    // into percents. The choice goes by id alone: relic 3 adds only one value to the buff, yet all
    // three are scaled in its text.
    const std::set<std::int32_t> allScaled{3,  4,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                           23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 36, 37, 38, 43, 45, 46, 47};
    // Here only the second value is a fraction shown as a percent. The first is a flat amount,
    // such as the attack of relic 7 or the coins of relic 44.
    const std::set<std::int32_t> secondScaled{7, 35, 40, 41, 42, 44};
    // Ids 0 and 48 lie just outside the designed range and must show their values as stored.
    for (std::int32_t id = 0; id <= 48; ++id) {
        // affectedGroup stays at its default, so group relics too show the three values alone,
        // without a line of spell names.
        RelicAsset r;
        r.id = id;
        r.effect = "{0}|{1}|{2}";
        r.value1 = increment(0.25f, 1, 1);
        r.value2 = increment(0.5f, 1, 1);
        r.value3 = increment(2, 1, 1);
        const std::string expected = allScaled.contains(id)      ? "25|50|200"
                                     : secondScaled.contains(id) ? "0.25|50|2"
                                                                 : "0.25|0.5|2";
        EXPECT_EQ(RelicManager::getStringRelicEffect(r, 1), expected) << id;
    }
    // The sets hold 35 and 6 ids, and 35 + 6 + 6 = 47, so an id lost from either set is noticed
    // here.
    EXPECT_EQ(allScaled.size() + secondScaled.size() + 6, 47u);  // 1, 2, 5, 6, 34, 39 as they are

    RelicAsset r44;
    r44.id = 44;
    r44.effect = "+{0} coins, +{1}% gain, +{2} reroll";
    r44.value1 = increment(10, 2, 5);
    r44.value2 = increment(0.1f, 0, 1);
    r44.value3 = increment(1, 0, 1);
    EXPECT_EQ(RelicManager::getStringRelicEffect(r44, 1), "+10 coins, +10% gain, +1 reroll");
    // Level 6 brings the first step of value1: 5 / 5 = 1, so 10 + 2 = 12. The other two values
    // have a step of 0 and stay.
    EXPECT_EQ(RelicManager::getStringRelicEffect(r44, 6), "+12 coins, +10% gain, +1 reroll");
}

TEST_F(RelicManagerTest, AGroupRelicNamesTheGroupsSpellsFirst) {
    auto spell = [](SpellId id, SpellGroup group, std::string name) {
        auto s = std::make_shared<SpellAsset>();
        s->spellId = id;
        s->spellGroup = group;
        s->displayName = std::move(name);
        return s;
    };
    // The Axe stands between the two FireBall spells, so the names must be picked by group and not
    // by position.
    registry.listSpellAsset = {spell(SpellId::Fireball, SpellGroup::FireBall, "Fireball"),
                               spell(SpellId::Axe, SpellGroup::Axe, "Axe"),
                               spell(SpellId::SuperFireball, SpellGroup::FireBall, "Super Fireball")};
    // The catalog takes its spells from the registry when lateInit runs, so the list has to be set
    // before this call.
    SpellCatalog::lateInit();
    RelicAsset r;
    r.id = 10;
    r.affectedGroup = SpellGroup::FireBall;
    r.effect = "+{0}% crit, +{1}% damage";
    r.value1 = increment(0.05f, 0, 1);
    r.value2 = increment(0.2f, 0, 1);
    EXPECT_EQ(RelicManager::getStringRelicEffect(r, 1),
              "<color=#FFD34E>Fireball, Super Fireball</color>\n+5% crit, +20% damage");
    // The catalog is static and outlives the fixture, so it is rebuilt from an empty list to keep
    // these spells out of later tests.
    registry.listSpellAsset.clear();
    SpellCatalog::lateInit();
}

TEST_F(RelicManagerTest, UpgradeCostsFollowTheHeroFormulas) {
    auto common = registry.getRelic(5);
    // The card cost takes only the asset and reads the level from the store, so the level must be
    // set first. The gold cost is given its level as an argument.
    RelicManager::sLevel->setLevel(5, 3);
    EXPECT_EQ(RelicManager::getUpgradeCardCost(*common), 18);
    EXPECT_EQ(RelicManager::getUpgradeGoldCost(HeroGrade::Common, 3), 2000);
    // Level 20 is the top, so 19 is the last level that can be upgraded from.
    EXPECT_EQ(RelicManager::getUpgradeGoldCost(HeroGrade::Mythic, 19), 50000);
}

TEST_F(RelicManagerTest, AnUpgradeSpendsGoldAndCardsAndRaisesTheLevelTogether) {
    RelicManager::sLevel->setLevel(5, 3);
    // Written straight to the stored key to get exactly 20 cards, without going through
    // updateReservedCard, which can spend a card on owning the relic.
    PrefStore::setInt("ReservedCard_RelicHelper_5", 20);
    GoldCurrency::setValue(2500, true);
    // From level 3 a Common relic costs 18 cards and 2000 gold, so 20 cards and 2500 gold leave 2
    // and 500.
    EXPECT_EQ(RelicManager::upgradeRelic(*registry.getRelic(5)), UpgradeResult::Upgraded);
    restartRelics();
    EXPECT_EQ(RelicManager::sLevel->getLevel(5), 4);
    EXPECT_EQ(RelicManager::sReserveCard->getReservedCards(5), 2);
    EXPECT_EQ(GoldCurrency::value(), 500);
}

TEST_F(RelicManagerTest, AnUpgradeThatCannotBePaidOrIsCutShortChangesNothing) {
    struct Case {
        const char* name;
        std::int32_t level, cards, gold;
        UpgradeResult result;
        bool crash;
    };
    // The first two rows have plenty of cards and gold, so only ownership or the top level can be
    // the reason for refusal. The next two miss the price of 18 cards and 2000 gold by exactly
    // one.
    const Case cases[] = {
        {"not owned", 0, 50, 9000, UpgradeResult::NotOwned, false},
        {"at the top level", 20, 500, 90000, UpgradeResult::MaxLevel, false},
        {"a card short", 3, 17, 9000, UpgradeResult::NotEnoughCards, false},
        {"gold short", 3, 18, 1999, UpgradeResult::NotEnoughGold, false},
        // The app dies right after the gold is spent (the gold counters' redraw).
        {"cut short", 3, 18, 2000, UpgradeResult::Upgraded, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level 0 means the relic is not owned, which the first case relies on.
        RelicManager::sLevel->setLevel(5, c.level);
        PrefStore::setInt("ReservedCard_RelicHelper_5", c.cards);
        GoldCurrency::setValue(c.gold, true);
        // The store closes in the middle of the upgrade, which still runs to its end and answers
        // Upgraded. Gold, cards and level must therefore reach the file together: gold saved on
        // its own would read 0 after the restart instead of 2000. The hook is not removed in this
        // loop, so this case comes last.
        if (c.crash) GoldCurrency::refreshCounters = [] { PrefStore::close(); };
        EXPECT_EQ(RelicManager::upgradeRelic(*registry.getRelic(5)), c.result);
        restartRelics();
        EXPECT_EQ(RelicManager::sLevel->getLevel(5), c.level);
        EXPECT_EQ(RelicManager::sReserveCard->getReservedCards(5), c.cards);
        EXPECT_EQ(GoldCurrency::value(), c.gold);
    }
}

TEST_F(RelicManagerTest, ChestTablesDrawGradesByTheirWeights) {
    using G = HeroGrade;
    // The weights of each of the three tables add up to 100, so they can be read as percents, here
    // 24.2 + 25 + 30 + 16 + 3.2 + 1.6.
    test::expectDraws(RelicManager::specialChestGradeRate(), {{G::Common, 24.2f},
                                                              {G::Magic, 25},
                                                              {G::Rare, 30},
                                                              {G::Epic, 16},
                                                              {G::Legendary, 3.2f},
                                                              {G::Mythic, 1.6f}});
    // No Mythic relic can come from this chest, and neither Legendary nor Mythic from the normal
    // one below.
    test::expectDraws(RelicManager::premiumChestGradeRate(),
                      {{G::Common, 46.4f}, {G::Magic, 28}, {G::Rare, 18}, {G::Epic, 6}, {G::Legendary, 1.6f}});
    test::expectDraws(RelicManager::normalChestGradeRate(), {{G::Common, 50}, {G::Magic, 35}, {G::Rare, 13}, {G::Epic, 2}});
}

TEST_F(RelicManagerTest, RandomRelicsOfAGradeAndLookups) {
    // The grades change after the start-up sort, so the list is now out of grade order. The second
    // start below therefore has real sorting to do.
    registry.getRelic(7)->grade = HeroGrade::Epic;
    registry.getRelic(30)->grade = HeroGrade::Epic;
    std::vector<std::int32_t> epics;  // in registry order (the start-up sort may have moved them)
    for (const auto& r : registry.listRelic)
        if (r->grade == HeroGrade::Epic) epics.push_back(r->id);
    ASSERT_EQ(epics.size(), 2u);
    // The scripted draw is an index into the relics of the asked grade, so 1 picks the second Epic
    // one.
    engine::Random::scriptInts({1});
    EXPECT_EQ(RelicManager::getRandomRelicIdFromGrade(HeroGrade::Epic), epics[1]);
    // With no relic of the grade the answer is 0, an id that getRelicAsset in turn answers with
    // null.
    EXPECT_EQ(RelicManager::getRandomRelicIdFromGrade(HeroGrade::Mythic), 0);
    EXPECT_EQ(RelicManager::getRelicAsset(30), registry.getRelic(30));
    EXPECT_EQ(RelicManager::getRelicAsset(0), nullptr);

    // lateInit sorts the registry by grade in place.
    startRelics();
    std::vector<HeroGrade> grades;
    for (const auto& r : registry.listRelic) grades.push_back(r->grade);
    EXPECT_TRUE(std::is_sorted(grades.begin(), grades.end()));
}

TEST_F(RelicManagerTest, AStoreGoneClearsItsShortcuts) {
    // A relic is equipped first, so the empty buff below comes from the missing store and not from
    // an empty formation.
    equip(1, 1);
    relics.reset();
    EXPECT_EQ(RelicManager::sLevel, nullptr);
    EXPECT_EQ(RelicManager::sReserveCard, nullptr);
    EXPECT_EQ(RelicManager::sFormation, nullptr);
    expectSameBuff(RelicManager::buildRelicBuff(), OutOfBattleBuffs{});
    // Without a store there is no level to read, so the relic counts as not owned and the call
    // returns without touching the null shortcuts.
    EXPECT_EQ(RelicManager::upgradeRelic(*registry.getRelic(1)), UpgradeResult::NotOwned);
}

// Kept apart from the fixture above, which starts a manager in SetUp; here the start-up switch has
// to be set before the manager exists.
class RelicUnlockTest : public test::StartupSettingsTest {
protected:
    test::TempPrefStore store;
};

TEST_F(RelicUnlockTest, UnlockAllRelicsOwnsEveryRelicNotOwned) {
    PersistenceAsset registry;
    registry.listRelic = {relic(1), relic(2), relic(3)};
    auto object = engine::SceneObject::create("init");
    // The object stays inactive until the switch is set, so InitScript never becomes active with
    // unlockAllRelics still at its default.
    object->setActive(false);
    auto* initScript = object->addComponent<InitScript>(InitScript::StartupPlan{});
    initScript->unlockAllRelics = true;
    object->setActive(true);

    // A relic already owned must keep its level. Setting all relics to 1 without looking would
    // throw away the 9.
    PrefStore::setInt("LevelHelper_RelicHelper_2", 9);
    PrefStore::save();
    {
        // The block ends the manager's life before the store is reopened, and the entries are then
        // read from the file, so the unlocks must have been saved and not just held in memory.
        RelicManager relics;
        relics.lateInit();
    }
    store.reopen();
    const auto saved = test::committedEntries(store.file());
    EXPECT_EQ(saved.at("LevelHelper_RelicHelper_1"), "1");
    EXPECT_EQ(saved.at("LevelHelper_RelicHelper_2"), "9");
    EXPECT_EQ(saved.at("LevelHelper_RelicHelper_3"), "1");
}

}  // namespace
}  // namespace Quorin
