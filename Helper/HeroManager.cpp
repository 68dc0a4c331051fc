/*
 * Keeps the hero tables (stats, upgrade costs, chest weights) and carries out the upgrade that
 * turns cards and gold into a level. init() starts this object's three stores and points the
 * static shortcuts at them; the static methods reach saved data only through those shortcuts.
 * Before init() a hero therefore counts as level 0 and upgradeHero answers NotOwned. lateInit()
 * needs both the started level record and the asset registry, so it has to run after init(). Costs
 * and stats are computed from the level on each call, and nothing is cached.
 */
#include "Helper/HeroManager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "AssetData/PersistenceAsset.h"
#include "Engine/PrefStore.h"
#include "Engine/Saturate.h"
#include "Framework/Utility/InitScript.h"
#include "Framework/Utility/ListUtility.h"
#include "Helper/CurrencyStore.h"
#include "Helper/ExperienceCurve.h"
#include "Helper/UserProfile.h"

namespace Quorin {

namespace {

WeightedRandomizer<HeroGrade> makeRates(std::initializer_list<std::pair<HeroGrade, float>> rows) {
    WeightedRandomizer<HeroGrade> rates;
    for (const auto& [grade, weight] : rows) rates.Add(grade, weight);
    return rates;
}

}  // namespace

// Each shortcut is compared first because another manager may have run init() later; clearing
// without the test would cut the game off from that live store.
HeroManager::~HeroManager() {
    if (sLevel == &level_) sLevel = nullptr;
    if (sReserveCard == &reserveCard_) sReserveCard = nullptr;
    if (sCurrentPick == &currentPick_) sCurrentPick = nullptr;
}

const WeightedRandomizer<HeroGrade>& HeroManager::specialChestGradeRate() {
    static const auto rates = makeRates({{HeroGrade::Magic, 50},
                                         {HeroGrade::Rare, 30},
                                         {HeroGrade::Epic, 16},
                                         {HeroGrade::Legendary, 3.2f},
                                         {HeroGrade::Mythic, 1.6f}});
    return rates;
}

const WeightedRandomizer<HeroGrade>& HeroManager::premiumChestGradeRate() {
    static const auto rates = makeRates(
        {{HeroGrade::Magic, 74.4f}, {HeroGrade::Rare, 18}, {HeroGrade::Epic, 6}, {HeroGrade::Legendary, 1.6f}});
    return rates;
}

const WeightedRandomizer<HeroGrade>& HeroManager::normalChestGradeRate() {
    // These weights add up to 70 and the special chest's to 100.8, so a weight cannot be read as a
    // percentage.
    static const auto rates = makeRates({{HeroGrade::Magic, 50}, {HeroGrade::Rare, 18}, {HeroGrade::Epic, 2}});
    return rates;
}

const std::map<HeroGrade, HeroStat>& HeroManager::mapGradeStat() {
    // The columns follow HeroStat's constructor: attack, critRate, critDamage, startCoin,
    // rerollCount. A grade needs a row here and in mapGradeStatIncrement, or getHeroStat returns
    // zeros for it.
    static const std::map<HeroGrade, HeroStat> stats{
        {HeroGrade::Magic, {125, 0.04f, 0.35f, 35, 2}},
        {HeroGrade::Rare, {150, 0.05f, 0.40f, 40, 2}},
        {HeroGrade::Epic, {175, 0.06f, 0.45f, 45, 2}},
        {HeroGrade::Legendary, {200, 0.07f, 0.50f, 50, 2}},
        {HeroGrade::Mythic, {270, 0.08f, 0.60f, 60, 3}},
    };
    return stats;
}

const std::map<HeroGrade, HeroStat>& HeroManager::mapGradeStatIncrement() {
    // Legendary and Mythic crit damage grow by 0.25 and 0.3 a level, as authored.
    static const std::map<HeroGrade, HeroStat> stats{
        {HeroGrade::Magic, {14, 0.002f, 0.01f, 1, 0.19f}},
        {HeroGrade::Rare, {16, 0.002f, 0.015f, 1, 0.19f}},
        {HeroGrade::Epic, {18, 0.002f, 0.02f, 1, 0.19f}},
        {HeroGrade::Legendary, {20, 0.002f, 0.25f, 1, 0.19f}},
        {HeroGrade::Mythic, {30, 0.002f, 0.3f, 1, 0.19f}},
    };
    return stats;
}

void HeroManager::init() {
    const std::array<PrefKey, 1> children{prefKey_};
    sCurrentPick = &currentPick_;
    currentPick_.init(DefaultHeroId, {}, children);
    sLevel = &level_;
    // The same id as the default pick above, so on a fresh store the picked hero is also an owned
    // one.
    const std::array<std::int32_t, 1> defaults{DefaultHeroId};
    level_.init(defaults, MaxLevel, children);
    sReserveCard = &reserveCard_;
    // Comes after level_.init() because this store is handed the level record, which by then has
    // its key and its defaults.
    reserveCard_.init(level_, {});
}

void HeroManager::lateInit() {
    PersistenceAsset* registry = PersistenceAsset::instance();
    if (!registry) return;
    // Reorders the registry's own list, so whoever walks listHero later sees this order. The sort
    // is not stable: heroes of equal grade may end up in any order among themselves. Entries must
    // not be null.
    std::sort(registry->listHero.begin(), registry->listHero.end(),
              [](const auto& a, const auto& b) { return a->grade < b->grade; });
    const InitScript* initScript = InitScript::instance();
    if (initScript && initScript->unlockAllHeroes) {
        engine::PrefStore::Batch batch;
        for (const auto& hero : registry->listHero)
            if (level_.getLevel(hero->id) <= 0) level_.setLevel(hero->id, 1);
    }
}

std::shared_ptr<HeroAsset> HeroManager::getHeroAsset(std::int32_t id) {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    return registry ? registry->getHero(id) : nullptr;
}

std::int32_t HeroManager::getRandomHeroIdFromGrade(HeroGrade grade) {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    if (!registry) return 0;
    const auto hero = ListUtility::getRandomItemWithFilter(
        registry->listHero, [grade](const std::shared_ptr<HeroAsset>& h) { return h->grade == grade; });
    // 0 means "no hero": PackageRewardService drops a reward line on it, so no hero asset may use
    // 0 as its id.
    return hero ? hero->id : 0;
}

HeroStat HeroManager::getHeroStat(const HeroAsset& heroAsset) {
    return getHeroStat(heroAsset.grade, sLevel ? sLevel->getLevel(heroAsset.id) : 0);
}

HeroStat HeroManager::getHeroStat(HeroGrade grade, std::int32_t level) {
    const auto base = mapGradeStat().find(grade);
    const auto inc = mapGradeStatIncrement().find(grade);
    if (base == mapGradeStat().end() || inc == mapGradeStatIncrement().end()) return {};
    // Widened before subtracting, so the lowest int cannot overflow. Rare at level 5 takes 4
    // steps: attack 150 + 16 x 4 = 214. Level 0 gives -1 step, which lands one increment below the
    // level-1 values.
    const float steps = static_cast<float>(std::int64_t{level} - 1);
    const HeroStat& b = base->second;
    const HeroStat& i = inc->second;
    return {b.attack + i.attack * steps, b.critRate + i.critRate * steps, b.critDamage + i.critDamage * steps,
            b.startCoin + i.startCoin * steps, b.rerollCount + i.rerollCount * steps};
}

std::int32_t HeroManager::getUpgradeCardCost(HeroGrade grade, std::int32_t currentLevel) {
    // Higher grades need fewer cards: Mythic, number 6, costs one card per current level, so 5
    // cards at level 5.
    return engine::saturatingCast<std::int32_t>((7 - std::int64_t{toNumber(grade)}) * currentLevel);
}

std::int32_t HeroManager::getUpgradeCardCost(const HeroAsset& heroAsset) {
    return getUpgradeCardCost(heroAsset.grade, sLevel ? sLevel->getLevel(heroAsset.id) : 0);
}

std::int32_t HeroManager::getUpgradeGoldCost(HeroGrade grade, std::int32_t currentLevel) {
    std::int64_t base = 500;
    switch (grade) {
        case HeroGrade::Magic: base = 750; break;
        case HeroGrade::Rare: base = 1000; break;
        case HeroGrade::Epic: base = 1500; break;
        case HeroGrade::Legendary: base = 2000; break;
        case HeroGrade::Mythic: base = 2500; break;
        default: break;
    }
    // Multiplied in 64 bits and then clamped to the int range. Epic at level 4 costs 1500 x 5 =
    // 7500.
    return engine::saturatingCast<std::int32_t>(base * (std::int64_t{currentLevel} + 1));
}

std::string HeroManager::getQualityGradeName(HeroGrade grade) { return std::string(toString(grade)); }

UpgradeResult HeroManager::upgradeHero(const HeroAsset& heroAsset, std::int32_t* xpGained) {
    if (xpGained) *xpGained = 0;
    if (!sLevel || !sReserveCard) return UpgradeResult::NotOwned;
    const std::int32_t level = sLevel->getLevel(heroAsset.id);
    if (level <= 0) return UpgradeResult::NotOwned;
    // Must be tested here, since OwnedLevelRecord::upgrade raises the level without looking at the
    // maximum.
    if (sLevel->isReachedMaxLevel(heroAsset.id)) return UpgradeResult::MaxLevel;
    const std::int32_t cards = getUpgradeCardCost(heroAsset.grade, level);
    if (sReserveCard->getReservedCards(heroAsset.id) < cards) return UpgradeResult::NotEnoughCards;

    engine::PrefStore::Batch batch;
    // Gold is the last condition because this call both tests and spends. A refusal leaves cards
    // and level untouched, and once it succeeds nothing below can turn the upgrade down.
    if (!GoldCurrency::tryToConsume(getUpgradeGoldCost(heroAsset.grade, level))) return UpgradeResult::NotEnoughGold;
    sReserveCard->updateReservedCard(heroAsset.id, -cards);
    sLevel->upgrade(heroAsset.id);
    // Uses the card count worked out from the old level; calling getUpgradeCardCost again at this
    // point would already price the next level.
    const std::int32_t xp = engine::saturatingCast<std::int32_t>(std::int64_t{ExperienceCurve::getXpPerCardGrade(heroAsset.grade)} * cards);
    UserProfile::addXp(xp);
    if (xpGained) *xpGained = xp;
    return UpgradeResult::Upgraded;
}

}  // namespace Quorin
