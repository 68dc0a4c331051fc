/*
 * Records purchases as preference keys and turns them back into bonuses. The small key builders in
 * the unnamed namespace are shared by the readers and the setters, so both always agree on a key.
 * buildResearchBuff walks the content, asks those readers what is bought and feeds each bought
 * entry to applyBuff. No result is cached: every query goes back to the stored values, so a
 * purchase shows in the next call.
 */
#include "Helper/ResearchManager.h"

#include <cmath>
#include <limits>

#include "AssetData/PersistenceAsset.h"
#include "Engine/PrefStore.h"
#include "Engine/Saturate.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Utility/PrefsIntArray.h"
#include "Helper/LobbyResourceHolder.h"
#include "Helper/BuffTextBuilder.h"
#include "Helper/PackageRewardService.h"
#include "Helper/SpellCatalog.h"

namespace Quorin {

namespace {

// The tree's name is part of the key because both trees number their nodes from 1: node 12 gives
// "Research_Spell_12" in one tree and "Research_Hero_12" in the other.
std::string researchKey(ResearchType researchType, std::int32_t id) {
    std::string key(ResearchManager::kResearchFlagPrefix);
    key += toString(researchType);
    key += ResearchManager::kKeySeparator;
    key += std::to_string(id);
    return key;
}

// A value outside the four rituals names no ritual, so it gets a key of its number.
std::string ritualName(RitualType type) {
    const std::string_view name = toString(type);
    // With an empty name, all unnamed values would share one key and overwrite each other's
    // progress.
    return name.empty() ? std::to_string(toNumber(type)) : std::string(name);
}

std::string progressKey(RitualType type) {
    return std::string(ResearchManager::kRitualProgressPrefix) + ritualName(type);
}

std::string chestKey(RitualType type, std::int32_t id) {
    std::string key(ResearchManager::kChestClaimPrefix);
    key += ritualName(type);
    key += ResearchManager::kKeySeparator;
    key += std::to_string(id);
    return key;
}

// Adds one bonus to the running totals, so several entries of the same type stack. The affected
// target is read only for ClassDamage, SpellGroupStat and SpellStat; the other types ignore it.
void applyBuff(OutOfBattleBuffs& buff, const BuffFormation& buffFormation, const BuffAffectedTarget& affectedTarget) {
    const float amount = buffFormation.buffValue.value;
    switch (buffFormation.buffType) {
        case BuffType::HeroAttackValue: buff.heroAttack().updateValue(amount); break;
        case BuffType::HeroAttackBuff: buff.heroAttack().updateBuff(amount); break;
        // Coins and rerolls are whole numbers. A plain cast of a float outside the int range is
        // undefined behaviour, so the conversion goes through the saturating one.
        case BuffType::StartCoin: buff.startCoinBuff().updateValue(engine::saturatingCast<std::int32_t>(amount)); break;
        case BuffType::CoinGainRate: buff.startCoinBuff().updateAcquisitionBuff(amount); break;
        case BuffType::RerollCount: buff.rerollCountBuff().updateValue(engine::saturatingCast<std::int32_t>(amount)); break;
        case BuffType::CritRate: buff.spellStat().stat().critRate += amount; break;
        case BuffType::CritDamage: buff.spellStat().stat().critDamage += amount; break;
        case BuffType::ClassDamage: buff.classDamage().update(affectedTarget.affectedClass, amount); break;
        case BuffType::SpellGroupStat:
            buff.groupStat().pullStatBuff(affectedTarget.affectedGroup).update(affectedTarget.affectedStat, amount);
            break;
        case BuffType::SpellStat: buff.spellStat().stat().update(affectedTarget.affectedStat, amount); break;
        default: break;
    }
}

// Visits the node, then its children in list order; `counter` is the pre-order number.
void applyTree(OutOfBattleBuffs& buff, ResearchType researchType, const ResearchAsset& node, std::int32_t& counter) {
    // The counter is shared by reference through the whole recursion. A root with children A and
    // B, where A has one child, numbers them root 1, A 2, A's child 3, B 4. These numbers are
    // saved in the keys, so inserting or reordering nodes in the content moves existing purchases
    // to other nodes.
    ++counter;
    if (ResearchManager::isTraitResearchUnlocked(researchType, counter))
        applyBuff(buff, node.buffFormation, node.affectedTarget);
    for (const ResearchAsset& child : node.listChildAsset) applyTree(buff, researchType, child, counter);
}

template <typename Key>
std::string iconOf(const std::map<Key, std::string>& map, Key key) {
    // A lookup that leaves the map as it is; a missing key gives an empty name.
    const auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}

}  // namespace

const std::vector<SoulRitualInfo>& ResearchManager::soulRitualInfos() {
    // Built once on first use and never changed afterwards, so the pointers that getSoulRitualInfo
    // returns stay valid.
    static const std::vector<SoulRitualInfo> infos{
        {RitualType::Mage, 20, PackageType::SoulRitualMage},
        {RitualType::Dragon, 30, PackageType::SoulRitualDragon},
        {RitualType::King, 40, PackageType::SoulRitualKing},
        {RitualType::Divine, 70, PackageType::SoulRitualDivine},
    };
    return infos;
}

bool ResearchManager::isTraitResearchUnlocked(ResearchType researchType, std::int32_t id) {
    return PrefsIntArray::GetBool(researchKey(researchType, id), false);
}

void ResearchManager::setTraitResearchUnlocked(ResearchType researchType, std::int32_t id) {
    // The flag is only ever set to true, so recording the same node twice changes nothing.
    PrefsIntArray::SetBool(researchKey(researchType, id), true);
    engine::PrefStore::save();
}

const SoulRitualInfo* ResearchManager::getSoulRitualInfo(RitualType type) {
    for (const SoulRitualInfo& info : soulRitualInfos())
        if (info.ritualType == type) return &info;
    return nullptr;
}

std::int32_t ResearchManager::getSoulRitualMaxUnlockedId(RitualType type) {
    // One number stands for all bought items, which means items count as bought strictly in order,
    // without gaps.
    return engine::PrefStore::getInt(progressKey(type), 0);
}

void ResearchManager::setSoulRitualMaxIdUnlocked(RitualType type, std::int32_t id) {
    engine::PrefStore::setInt(progressKey(type), id);
    engine::PrefStore::save();
}

bool ResearchManager::isSoulRitualItemUnlocked(RitualType type, std::int32_t id) {
    // With progress 7, items 1 to 7 are unlocked and item 8 is not.
    return getSoulRitualMaxUnlockedId(type) >= id;
}

bool ResearchManager::isSoulRitualUnlocked(RitualType type) {
    // The first ritual has no predecessor to test, so it must be answered before the subtraction
    // below.
    if (type == RitualType::Mage) return true;
    if (!getSoulRitualInfo(type)) return false;
    // Relies on the rituals having consecutive enum numbers in unlocking order. Dragon looks at
    // Mage and opens once Mage's progress reaches 20; King then needs 30 from Dragon.
    const auto previous = static_cast<RitualType>(toNumber(type) - 1);
    const SoulRitualInfo* before = getSoulRitualInfo(previous);
    return before && getSoulRitualMaxUnlockedId(previous) >= before->itemCount;
}

bool ResearchManager::isSoulRitualChestClaimed(RitualType type, std::int32_t id) {
    return PrefsIntArray::GetBool(chestKey(type, id), false);
}

void ResearchManager::setSoulRitualChestClaimed(RitualType type, std::int32_t id) {
    // Claims are stored per chest, apart from the ritual's progress, so this setter does not check
    // that the item was bought.
    PrefsIntArray::SetBool(chestKey(type, id), true);
    engine::PrefStore::save();
}

PackageType ResearchManager::getPackageTypeFromSoulRitualType(RitualType ritualType) {
    // The pass packages follow the rituals' order, so a fixed offset maps one to the other. It has
    // to stay in step with the package types listed in soulRitualInfos.
    return static_cast<PackageType>(toNumber(ritualType) + 30);
}

bool ResearchManager::isRitualPassPurchased(RitualType ritualType) {
    // Two steps: the ritual gives its package, and the package gives the product id that the
    // purchase record is asked for.
    const auto package = PackageRewardService::getPackageAsset(getPackageTypeFromSoulRitualType(ritualType));
    return package && PurchaseManager::isOneTimeProductPurchased(package->pid());
}

std::string ResearchManager::getSoulRitualPassName(RitualType ritualType) {
    return std::string(toString(ritualType)) + std::string(kPassNameSuffix);
}

std::string ResearchManager::getSoulRitualIcon(const SoulRitualAsset& ritualAsset) {
    const LobbyResourceHolder* holder = LobbyResourceHolder::instance();
    if (!holder) return {};
    // Class damage has one icon per class; the other bonuses are drawn by their buff type.
    if (ritualAsset.buffFormation.buffType == BuffType::ClassDamage)
        return iconOf(holder->mapClassIcon, ritualAsset.affectedTarget.affectedClass);
    return iconOf(holder->mapResearchIcon, ritualAsset.buffFormation.buffType);
}

std::string ResearchManager::getHeroResearchIcon(const ResearchAsset& researchAsset) {
    switch (researchAsset.buffFormation.buffType) {
        case BuffType::SpellGroupStat: {
            // A group has no icon of its own, so its first spell in the catalog stands for it.
            // This needs SpellCatalog::lateInit to have run, but not the lobby's holder.
            const auto& groups = SpellCatalog::spellsByGroup();
            const auto it = groups.find(researchAsset.affectedTarget.affectedGroup);
            if (it == groups.end() || it->second.empty() || !it->second.front()) return {};
            return it->second.front()->icon;
        }
        case BuffType::ClassDamage: {
            const LobbyResourceHolder* holder = LobbyResourceHolder::instance();
            return holder ? iconOf(holder->mapClassIcon, researchAsset.affectedTarget.affectedClass) : std::string();
        }
        default: {
            const LobbyResourceHolder* holder = LobbyResourceHolder::instance();
            return holder ? iconOf(holder->mapResearchIcon, researchAsset.buffFormation.buffType) : std::string();
        }
    }
}

std::string ResearchManager::getStringResearchEffect(const SoulRitualAsset& ritualAsset) {
    return BuffTextBuilder::getStringBuffEffect(ritualAsset.buffFormation, ritualAsset.affectedTarget);
}

std::string ResearchManager::getStringResearchEffect(const ResearchAsset& researchAsset) {
    return BuffTextBuilder::getStringBuffEffect(researchAsset.buffFormation, researchAsset.affectedTarget);
}

std::string ResearchManager::getStringAllRitualEffect() {
    // Sums everything anew on each call, including a walk over both trees.
    return BuffTextBuilder::getStringBuffEffect(buildResearchBuff());
}

OutOfBattleBuffs ResearchManager::buildResearchBuff() {
    OutOfBattleBuffs buff;
    if (const PersistenceAsset* registry = PersistenceAsset::instance()) {
        std::int32_t counter = 0;
        applyTree(buff, ResearchType::Hero, registry->researchHeroRootAsset, counter);
        // Each tree numbers its nodes from 1. Without the reset the spell root would be looked up
        // under the number after the last hero node.
        counter = 0;
        applyTree(buff, ResearchType::Spell, registry->researchSpellRootAsset, counter);

        for (const SoulRitualInfo& info : soulRitualInfos()) {
            // Stored progress of a ritual that is still closed gives no bonus.
            if (!isSoulRitualUnlocked(info.ritualType)) continue;
            const ListSoulRitualAsset* list = registry->getListSoulRitual(info.ritualType);
            if (!list) continue;
            // Progress beyond the content's list (a save from a longer ritual) applies what exists.
            const std::int32_t progress = getSoulRitualMaxUnlockedId(info.ritualType);
            // Item numbers start at 1 and list positions at 0. With progress 25 and a list of 20,
            // items 1 to 20 are applied from positions 0 to 19.
            for (std::int32_t n = 1; n <= progress && static_cast<std::size_t>(n) <= list->listAsset.size(); ++n) {
                const SoulRitualAsset& item = list->listAsset[static_cast<std::size_t>(n - 1)];
                applyBuff(buff, item.buffFormation, item.affectedTarget);
            }
        }
    }
    return buff;
}

}  // namespace Quorin
