/*
 * Turns hero and relic levels into collection levels, effect values, texts and one combined set of
 * bonuses. An item's level gives its cell a tier, the lowest tier gives the collection its level,
 * and that level selects the effect value. buildCollectionBuff runs this chain for every
 * registered collection and lets the collection's id decide which bonus receives the value. Item
 * levels are read through the static sLevel pointers of RelicManager and HeroManager.
 */
#include "Helper/CollectionCatalog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Saturate.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"

namespace Quorin {

namespace {

// In 64 bits: content values near the ends of the int range must not overflow.
std::int32_t cellTier(const CollectionCell& cell) {
    const std::int64_t level = CollectionCatalog::getCollectionCellLevel(cell);
    if (level < cell.unlockedLevel) return 0;
    // A range of 0 would divide by zero, so such a cell stays at tier 1 once unlocked. With
    // unlockedLevel 5 and levelRange 10, level 4 is tier 0, levels 5 to 14 are tier 1 and level 15
    // is tier 2.
    const std::int64_t quotient = cell.levelRange == 0 ? 0 : (level - cell.unlockedLevel) / cell.levelRange;
    return engine::saturatingCast<std::int32_t>(quotient + 1);
}

enum class Target { None, HeroAttack, MagicDamage, PhysicDamage, NatureDamage, CritDamage, StartCoin, Cooldown, CritRate };

// The bonus is tied to the content id, not to a field of the asset. An id that is neither listed
// nor within 101 to 147 maps to None, and its collection then adds nothing.
Target targetOf(std::int32_t id) {
    switch (id) {
        case 1: case 17: case 18: case 19: case 20: case 1004: return Target::HeroAttack;
        case 2: case 9: case 12: case 15: case 1001: return Target::MagicDamage;
        case 3: case 5: case 11: case 14: case 1002: return Target::PhysicDamage;
        case 7: case 10: case 13: case 1006: return Target::NatureDamage;
        case 4: case 8: case 1005: return Target::CritDamage;
        case 6: case 16: return Target::StartCoin;
        case 1003: return Target::Cooldown;
        case 1007: return Target::CritRate;
        default: return id >= 101 && id <= 147 ? Target::CritDamage : Target::None;
    }
}

void addEffect(OutOfBattleBuffs& buff, const CollectionAsset& collection) {
    // There is no test for level 0, so a collection at that level still contributes its base
    // value.
    const float v = CollectionCatalog::getCollectionEffectValue(collection);
    switch (targetOf(collection.id)) {
        case Target::HeroAttack: buff.heroAttack().updateValue(v); break;
        case Target::MagicDamage: buff.classDamage().update(SpellClass::Magic, v); break;
        case Target::PhysicDamage: buff.classDamage().update(SpellClass::Physic, v); break;
        case Target::NatureDamage: buff.classDamage().update(SpellClass::Nature, v); break;
        case Target::CritDamage: buff.spellStat().stat().critDamage += v; break;
        // Start coins are whole numbers, so the float is converted here, saturating outside the
        // 32-bit range.
        case Target::StartCoin: buff.startCoinBuff().updateValue(engine::saturatingCast<std::int32_t>(v)); break;
        case Target::Cooldown: buff.spellStat().stat().cooldown += v; break;
        case Target::CritRate: buff.spellStat().stat().critRate += v; break;
        case Target::None: break;
    }
}

}  // namespace

std::int32_t CollectionCatalog::getCollectionCellLevel(const CollectionCell& cell) {
    const OwnedLevelRecord* levels = cell.rewardType == RewardType::Relic ? RelicManager::sLevel : HeroManager::sLevel;
    // A null store reads as level 0, the same as an item that is not owned.
    return levels ? levels->getLevel(cell.itemId) : 0;
}

std::int32_t CollectionCatalog::calculateRequiredLevelForCell(const CollectionCell& collectionCell,
                                                              std::int32_t collectionLevel) {
    if (getCollectionCellLevel(collectionCell) <= 0) return 1;
    // This is the inverse of cellTier: with unlockedLevel 5 and levelRange 10, collection level 0
    // asks for item level 5 and collection level 1 for 15, where the tier becomes 1 and 2.
    return engine::saturatingCast<std::int32_t>(std::int64_t{collectionCell.unlockedLevel} +
                      std::int64_t{collectionLevel} * collectionCell.levelRange);
}

std::int32_t CollectionCatalog::getCollectionLevel(const CollectionAsset& collectionAsset) {
    // Starting at maxLevel makes it both the cap and the result without cells. Tiers 3, 1 and 4
    // under a maxLevel of 5 give level 1.
    std::int32_t level = collectionAsset.maxLevel;
    for (const CollectionCell& cell : collectionAsset.listCell) level = std::min(level, cellTier(cell));
    return level;
}

float CollectionCatalog::getCollectionEffectValue(const CollectionAsset& collectionAsset) {
    const auto& values = collectionAsset.effectIncrement.listValue;
    return values.empty() ? 0.f : values.front().getValue(getCollectionLevel(collectionAsset));
}

std::string CollectionCatalog::getStringEffectIncrement(const CollectionAsset& collection) {
    const auto& values = collection.effectIncrement.listValue;
    if (values.empty()) return {};
    const ValueIncrement& first = values.front();
    return NumberFormatter::formatNumberWithSign(first.displayedIncrementValue(), NumberFormatter::kPlainSuffix,
                                                 first.isPercentage ? kPercentSuffix : NumberFormatter::kPlainSuffix);
}

std::string CollectionCatalog::getCollectionDisplayName(const CollectionAsset& collectionAsset) {
    if (collectionAsset.listCell.size() == 1) {
        const CollectionCell& cell = collectionAsset.listCell.front();
        std::string itemName;
        // A separate flag, so that an asset with an empty display name still counts as found.
        bool found = false;
        if (cell.rewardType == RewardType::Hero) {
            if (const auto hero = HeroManager::getHeroAsset(cell.itemId)) itemName = hero->displayName, found = true;
        } else if (cell.rewardType == RewardType::Relic) {
            if (const auto relic = RelicManager::getRelicAsset(cell.itemId)) itemName = relic->displayName, found = true;
        }
        if (found) return itemName + std::string(kSingleItemSeparator) + std::string(kSingleItemSuffix);
    }
    // Also reached by a single cell whose asset is not found or whose reward type is neither Hero
    // nor Relic.
    return collectionAsset.displayName;
}

OutOfBattleBuffs CollectionCatalog::buildCollectionBuff() {
    OutOfBattleBuffs buff;
    const PersistenceAsset* registry = PersistenceAsset::instance();
    if (!registry) return buff;
    // Null entries in the three lists are skipped.
    for (const auto* list :
         {&registry->listCollectionHero, &registry->listCollectionRelic, &registry->listCollectionCombination})
        for (const auto& collection : *list)
            if (collection) addEffect(buff, *collection);
    return buff;
}

}  // namespace Quorin
