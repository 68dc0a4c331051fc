/*
 * Turns the relics in the formation into one out-of-battle buff, and handles their upgrades,
 * effect texts, unlocking and chest grade weights. The static methods reach the level, card and
 * formation stores through three shared pointers, which lateInit sets and the destructor clears;
 * outside that span they fall back to an empty buff, a level of 0 or NotOwned. For the buff, each
 * relic's level turns its three asset values into numbers, and its row in kRelicRows tells apply
 * where each number goes.
 */
#include "Helper/RelicManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "AssetData/PersistenceAsset.h"
#include "Engine/PrefStore.h"
#include "Engine/Saturate.h"
#include "Framework/Utility/InitScript.h"
#include "Framework/Utility/ListUtility.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/CurrencyStore.h"
#include "Helper/SpellCatalog.h"

namespace Quorin {

namespace {

// Where one of a relic's three values goes in the out-of-battle buff.
struct RelicTarget {
    // The kind decides which other fields apply reads: ClassDamage uses spellClass, AllSpells uses
    // stat, and Group uses group and stat. The rest ignore all three.
    enum class Kind { None, HeroAttack, StartCoin, CoinGainRate, Reroll, ClassDamage, AllSpells, Group };
    Kind kind = Kind::None;
    SpellClass spellClass = SpellClass::None;
    SpellGroup group = SpellGroup::None;
    SpellStatType stat = SpellStatType::None;
};

using Kind = RelicTarget::Kind;
using Row = std::array<RelicTarget, 3>;

constexpr RelicTarget attack{Kind::HeroAttack};
constexpr RelicTarget coins{Kind::StartCoin};
constexpr RelicTarget coinRate{Kind::CoinGainRate};
constexpr RelicTarget rerolls{Kind::Reroll};
// These initialisers are positional, so they follow the field order of RelicTarget. The None
// values in the next two helpers only fill the places before the fields that count; reordering the
// struct means changing these too.
constexpr RelicTarget classDamage(SpellClass c) { return {Kind::ClassDamage, c}; }
constexpr RelicTarget allSpells(SpellStatType s) { return {Kind::AllSpells, SpellClass::None, SpellGroup::None, s}; }
constexpr RelicTarget group(SpellGroup g, SpellStatType s) { return {Kind::Group, SpellClass::None, g, s}; }
// A group's first value on `first` and its damage on the second.
constexpr Row groupRow(SpellGroup g, SpellStatType first) {
    // For groupRow(G::Axe, S::Cooldown), value1 goes to the Axe group's cooldown and value2 to its
    // damage. The empty third target has kind None, so value3 is dropped.
    return {group(g, first), group(g, SpellStatType::Damage), {}};
}

using S = SpellStatType;
using G = SpellGroup;
using C = SpellClass;

// By relic id; index 0 is no relic.
constexpr std::array<Row, RelicManager::kLastRelicId + 1> kRelicRows{{
    {},                                                                           // 0
    {attack, {}, {}},                                                             // 1
    {coins, {}, {}},                                                              // 2
    {allSpells(S::CritDamage), {}, {}},                                           // 3
    {allSpells(S::ProjectileSpeed), {}, {}},                                      // 4
    {attack, {}, {}},                                                             // 5
    {coins, {}, {}},                                                              // 6
    {attack, allSpells(S::CritDamage), {}},                                       // 7
    {classDamage(C::Physic), {}, {}},                                             // 8
    groupRow(G::Spark, S::ProjectileInterval),                                    // 9
    groupRow(G::FireBall, S::CritRate),                                           // 10
    groupRow(G::Blade, S::CritRate),                                              // 11
    groupRow(G::EnergyBall, S::Cooldown),                                         // 12
    groupRow(G::Boomerang, S::Cooldown),                                          // 13
    groupRow(G::ShootingStar, S::Cooldown),                                       // 14
    groupRow(G::ForkedLightning, S::Cooldown),                                    // 15
    groupRow(G::ChainLightning, S::CritRate),                                     // 16
    groupRow(G::Hellfire, S::Cooldown),                                           // 17
    groupRow(G::MagicArrow, S::CritRate),                                         // 18
    groupRow(G::Bubble, S::ProjectileSpeed),                                      // 19
    groupRow(G::Thorns, S::CritRate),                                             // 20
    groupRow(G::PoisonCloud, S::CritRate),                                        // 21
    groupRow(G::Axe, S::Cooldown),                                                // 22
    groupRow(G::Bomb, S::Cooldown),                                               // 23
    groupRow(G::Missile, S::Cooldown),                                            // 24
    groupRow(G::Laser, S::CritRate),                                              // 25
    groupRow(G::ThunderCalling, S::Cooldown),                                     // 26
    groupRow(G::BabyDragon, S::CritRate),                                         // 27
    groupRow(G::RollingStone, S::Cooldown),                                       // 28
    groupRow(G::SwordWind, S::CritRate),                                          // 29
    groupRow(G::IceBolt, S::Cooldown),                                            // 30
    groupRow(G::Tornado, S::ProjectileInterval),                                  // 31
    {group(G::BlackHole, S::Duration), group(G::BlackHole, S::ProjectileInterval),
     group(G::BlackHole, S::Damage)},                                             // 32
    {group(G::ChaosDragon, S::CritRate), group(G::ChaosDragon, S::CritDamage),
     group(G::ChaosDragon, S::Damage)},                                           // 33
    {attack, {}, {}},                                                             // 34
    {rerolls, coinRate, {}},                                                      // 35
    {classDamage(C::Physic), {}, {}},                                             // 36
    {classDamage(C::Magic), {}, {}},                                              // 37
    {classDamage(C::Nature), {}, {}},                                             // 38
    {coinRate, rerolls, {}},                                                      // 39
    {attack, classDamage(C::Physic), {}},                                         // 40
    {attack, classDamage(C::Nature), {}},                                         // 41
    {attack, classDamage(C::Magic), {}},                                          // 42
    // Crit damage first, crit rate second: the other way round from relic 33.
    {allSpells(S::CritDamage), allSpells(S::CritRate), {}},                       // 43
    {coins, coinRate, rerolls},                                                   // 44
    {attack, allSpells(S::CritDamage), {}},                                       // 45
    {classDamage(C::Physic), classDamage(C::Magic), classDamage(C::Nature)},      // 46
    {classDamage(C::Chaos), allSpells(S::Cooldown), {}},                          // 47
}};

void apply(OutOfBattleBuffs& buff, const RelicTarget& target, float value) {
    switch (target.kind) {
        // An unused place in a row: whatever number the asset holds there has no effect.
        case Kind::None: break;
        case Kind::HeroAttack: buff.heroAttack().updateValue(value); break;
        // Start coins are a whole number, so the fraction is cut off: 2.9 gives 2. Rerolls below
        // are treated the same way, while the other kinds keep the float.
        case Kind::StartCoin: buff.startCoinBuff().updateValue(engine::saturatingCast<std::int32_t>(value)); break;
        case Kind::CoinGainRate: buff.startCoinBuff().updateAcquisitionBuff(value); break;
        case Kind::Reroll: buff.rerollCountBuff().updateValue(engine::saturatingCast<std::int32_t>(value)); break;
        case Kind::ClassDamage: buff.classDamage().update(target.spellClass, value); break;
        case Kind::AllSpells: buff.spellStat().stat().update(target.stat, value); break;
        case Kind::Group: buff.groupStat().pullStatBuff(target.group).update(target.stat, value); break;
    }
}

WeightedRandomizer<HeroGrade> makeRates(std::initializer_list<std::pair<HeroGrade, float>> rows) {
    WeightedRandomizer<HeroGrade> rates;
    for (const auto& [grade, weight] : rows) rates.Add(grade, weight);
    return rates;
}

}  // namespace

RelicManager::~RelicManager() {
    // Each pointer is cleared only if it still points into this object. If a second manager has
    // run lateInit before the first is destroyed, the pointers belong to the second and must
    // survive.
    if (sLevel == &level_) sLevel = nullptr;
    if (sReserveCard == &reserveCard_) sReserveCard = nullptr;
    if (sFormation == &formation_) sFormation = nullptr;
}

const std::vector<std::int32_t>& RelicManager::defaultRelicIds() {
    // Static because a reference is returned. The list is empty, so lateInit passes no relic ids
    // as defaults to the levels or the formation.
    static const std::vector<std::int32_t> ids;
    return ids;
}

const WeightedRandomizer<HeroGrade>& RelicManager::specialChestGradeRate() {
    // Built on the first call and shared afterwards. The six weights add up to 100, so each reads
    // as a percentage; keep that sum when changing one. Of the three tables, this is the one that
    // holds Mythic.
    static const auto rates = makeRates({{HeroGrade::Common, 24.2f},
                                         {HeroGrade::Magic, 25},
                                         {HeroGrade::Rare, 30},
                                         {HeroGrade::Epic, 16},
                                         {HeroGrade::Legendary, 3.2f},
                                         {HeroGrade::Mythic, 1.6f}});
    return rates;
}

const WeightedRandomizer<HeroGrade>& RelicManager::premiumChestGradeRate() {
    // Also adds up to 100, with Legendary as the highest grade.
    static const auto rates = makeRates({{HeroGrade::Common, 46.4f},
                                         {HeroGrade::Magic, 28},
                                         {HeroGrade::Rare, 18},
                                         {HeroGrade::Epic, 6},
                                         {HeroGrade::Legendary, 1.6f}});
    return rates;
}

const WeightedRandomizer<HeroGrade>& RelicManager::normalChestGradeRate() {
    static const auto rates =
        makeRates({{HeroGrade::Common, 50}, {HeroGrade::Magic, 35}, {HeroGrade::Rare, 13}, {HeroGrade::Epic, 2}});
    return rates;
}

void RelicManager::lateInit() {
    // Holds a copy of prefKey_, so the stores below compose their keys from its text as it stands
    // at this moment. Changing prefKey_ later does not reach them.
    const std::array<PrefKey, 1> children{prefKey_};
    sLevel = &level_;
    level_.init(defaultRelicIds(), MaxLevel, children);
    sReserveCard = &reserveCard_;
    // Takes level_, which is why the levels are initialised first.
    reserveCard_.init(level_, children);
    sFormation = &formation_;
    // The lookup is handed over as a function, through which the formation can turn an id into its
    // asset.
    formation_.init(&RelicManager::getRelicAsset, SlotCount, 1, children);
    formation_.setupDefault(defaultRelicIds());

    PersistenceAsset* registry = PersistenceAsset::instance();
    // The three stores are ready by now, so a missing registry skips only the sorting and the
    // unlocking.
    if (!registry) return;
    // Sorts the registry's own list in place, so other readers of listRelic see the lowest grade
    // first too. Entries must not be null, and relics of equal grade end up in no fixed order.
    std::sort(registry->listRelic.begin(), registry->listRelic.end(),
              [](const auto& a, const auto& b) { return a->grade < b->grade; });
    const InitScript* initScript = InitScript::instance();
    if (initScript && initScript->unlockAllRelics) {
        // Groups the writes of the whole loop. Relics already owned are skipped, so a later start
        // with the flag still set calls setOwned only for new ones.
        engine::PrefStore::Batch batch;
        for (const auto& relic : registry->listRelic)
            if (!level_.isOwned(relic->id)) level_.setOwned(relic->id);
    }
}

std::shared_ptr<RelicAsset> RelicManager::getRelicAsset(std::int32_t id) {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    return registry ? registry->getRelic(id) : nullptr;
}

// Returns 0 both without a registry and when no relic has the grade. As 0 is the id of no relic,
// callers can test for it before using the result.
std::int32_t RelicManager::getRandomRelicIdFromGrade(HeroGrade grade) {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    if (!registry) return 0;
    const auto relic = ListUtility::getRandomItemWithFilter(
        registry->listRelic, [grade](const std::shared_ptr<RelicAsset>& r) { return r->grade == grade; });
    return relic ? relic->id : 0;
}

float RelicManager::getValueIncrement(const ValueIncrement& valueIncrement, std::int32_t level, float multiplier) {
    // Values are counted from level 1: level 1 asks for getValue(0), level 3 for getValue(2). The
    // subtraction is done in 64 bits so that the lowest int32 level cannot overflow.
    return valueIncrement.getValue(engine::saturatingCast<std::int32_t>(std::int64_t{level} - 1)) * multiplier;
}

std::int32_t RelicManager::getUpgradeCardCost(const RelicAsset& relicAsset) {
    // The cost is taken at the current level, the same way upgradeRelic takes it, so the number
    // shown matches the number charged.
    return HeroManager::getUpgradeCardCost(relicAsset.grade, sLevel ? sLevel->getLevel(relicAsset.id) : 0);
}

std::int32_t RelicManager::getUpgradeGoldCost(HeroGrade grade, std::int32_t currentLevel) {
    // Relics share the heroes' cost rules; a change in HeroManager changes relic prices too.
    return HeroManager::getUpgradeGoldCost(grade, currentLevel);
}

std::array<float, 3> RelicManager::getEffectDisplayScale(std::int32_t relicId) {
    // These factors are for the effect text alone; buildRelicBuff passes 1 and uses the values as
    // stored. For relic 7 the result is {1, 100, 1}: the attack is shown unchanged, and a crit
    // damage of 0.5 reads as 50. An id in neither list gets 1 for all three, so a new relic with
    // fractional values needs an entry here.
    if (relicId == 3 || relicId == 4 || (relicId >= 8 && relicId <= 33) || relicId == 36 || relicId == 37 ||
        relicId == 38 || relicId == 43 || relicId == 45 || relicId == 46 || relicId == 47)
        return {100, 100, 100};
    if (relicId == 7 || relicId == 35 || (relicId >= 40 && relicId <= 42) || relicId == 44) return {1, 100, 1};
    return {1, 1, 1};
}

std::string RelicManager::getStringRelicEffect(const RelicAsset& relicAsset, std::int32_t level) {
    std::string text;
    // The group named in the text comes from the asset, while the buff uses the group in
    // kRelicRows. The two are separate data, so a change to one has to be made in the other.
    if (relicAsset.affectedGroup != SpellGroup::None)
        text = StringUtility::FormatString(kGroupFormat, SpellCatalog::buildStringListSpellInGroup(relicAsset.affectedGroup));
    const std::array<float, 3> scale = getEffectDisplayScale(relicAsset.id);
    // All three values are passed whatever the relic uses, so the order value1, value2, value3 is
    // fixed for the effect texts.
    text += StringUtility::FormatString(relicAsset.effect, getValueIncrement(relicAsset.value1, level, scale[0]),
                                        getValueIncrement(relicAsset.value2, level, scale[1]),
                                        getValueIncrement(relicAsset.value3, level, scale[2]));
    return text;
}

OutOfBattleBuffs RelicManager::buildRelicBuff() {
    // Starts from an empty buff on every call and returns it by value. A buff built earlier does
    // not follow later changes of formation or level; it has to be built again.
    OutOfBattleBuffs buff;
    if (!sFormation || !sLevel) return buff;
    for (const auto& relic : sFormation->listCurrentAsset()) {
        // Skips null entries and keeps the id inside kRelicRows: an id above kLastRelicId would
        // index past the end of the array.
        if (!relic || relic->id < kFirstRelicId || relic->id > kLastRelicId) continue;
        const std::int32_t level = sLevel->getLevel(relic->id);
        const Row& row = kRelicRows[static_cast<std::size_t>(relic->id)];
        // Place i of the row always pairs with value i + 1 of the asset. Relic 44, for example,
        // sends value1 to start coins, value2 to the coin gain rate and value3 to rerolls.
        apply(buff, row[0], getValueIncrement(relic->value1, level, 1));
        apply(buff, row[1], getValueIncrement(relic->value2, level, 1));
        apply(buff, row[2], getValueIncrement(relic->value3, level, 1));
    }
    return buff;
}

UpgradeResult RelicManager::upgradeRelic(const RelicAsset& relicAsset) {
    // Before lateInit there is no level to read, which is reported like a relic the player does
    // not have.
    if (!sLevel || !sReserveCard) return UpgradeResult::NotOwned;
    const std::int32_t level = sLevel->getLevel(relicAsset.id);
    if (level <= 0) return UpgradeResult::NotOwned;
    if (sLevel->isReachedMaxLevel(relicAsset.id)) return UpgradeResult::MaxLevel;
    const std::int32_t cards = HeroManager::getUpgradeCardCost(relicAsset.grade, level);
    // Up to here everything is only read, so each early return leaves gold, cards and level as
    // they were.
    if (sReserveCard->getReservedCards(relicAsset.id) < cards) return UpgradeResult::NotEnoughCards;

    // Opened before the first spend, so that the gold, the cards and the new level are written
    // together.
    engine::PrefStore::Batch batch;
    // The last check is also the first spend. It comes before the cards and the level change, so a
    // lack of gold returns with both untouched. The price uses the level read above, before
    // upgrade raises it.
    if (!GoldCurrency::tryToConsume(getUpgradeGoldCost(relicAsset.grade, level))) return UpgradeResult::NotEnoughGold;
    // The update takes a difference, hence the minus sign: with 12 cards in reserve and a cost of
    // 10, it passes -10 and 2 remain.
    sReserveCard->updateReservedCard(relicAsset.id, -cards);
    sLevel->upgrade(relicAsset.id);
    return UpgradeResult::Upgraded;
}

}  // namespace Quorin
