/*
 * Turns the picked tower into out-of-battle bonuses and ties the static shortcuts to the lifetime
 * of one store. After init has bound them, buildTowerBuff reads the picked id through its
 * shortcut, finds that tower in the registry and maps its effect values to bonuses by id.
 */
#include "Helper/TowerManager.h"

#include <array>
#include <cmath>
#include <limits>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Saturate.h"

namespace Quorin {

namespace {

constexpr std::int32_t kTowerMaxLevel = 1;  // owned or not: towers have no levels

}  // namespace

TowerManager::~TowerManager() {
    // Compared first, because another store may have run init since; clearing without the check
    // would unhook that live one.
    if (sCurrentPick == &currentPick_) sCurrentPick = nullptr;
    if (sLevel == &level_) sLevel = nullptr;
}

void TowerManager::init() {
    const std::array<PrefKey, 1> children{prefKey_};
    sCurrentPick = &currentPick_;
    currentPick_.init(DefaultTowerId, {}, children);
    sLevel = &level_;
    const std::array<std::int32_t, 1> defaults{DefaultTowerId};
    level_.init(defaults, kTowerMaxLevel, children);
}

std::shared_ptr<TowerAsset> TowerManager::getTowerAsset(std::int32_t id) {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    return registry ? registry->getTower(id) : nullptr;
}

std::string TowerManager::getStringTowerEffect(const TowerAsset& towerAsset) {
    return towerAsset.effect.getFormattedContent();
}

OutOfBattleBuffs TowerManager::buildTowerBuff() {
    OutOfBattleBuffs buff;
    if (!sCurrentPick) return buff;
    const std::int32_t id = sCurrentPick->currentId;
    const auto tower = getTowerAsset(id);
    if (!tower) return buff;
    // A reference into the asset: the shared pointer above keeps it alive until the return.
    const auto& values = tower->effect.listValue;
    const auto value = [&values](std::size_t i) { return i < values.size() ? values[i].value : 0.f; };

    // A positive cooldown value in the content shortens cooldowns.
    switch (id) {
        case 1: buff.startCoinBuff().updateValue(engine::saturatingCast<std::int32_t>(value(0))); break;
        case 2: buff.startCoinBuff().updateAcquisitionBuff(value(0)); break;
        // What a value index means depends on the id: value 0 is cooldown here but start coins for
        // towers 4 and 5. With values 0.2 and 15, cooldown drops by 0.2 and hero attack gets 15.
        case 3:
            buff.spellStat().stat().cooldown -= value(0);
            buff.heroAttack().updateValue(static_cast<float>(engine::saturatingCast<std::int32_t>(value(1))));
            break;
        case 4:
            buff.startCoinBuff().updateValue(engine::saturatingCast<std::int32_t>(value(0)));
            buff.heroAttack().updateValue(static_cast<float>(engine::saturatingCast<std::int32_t>(value(1))));
            break;
        case 5:
            buff.startCoinBuff().updateValue(engine::saturatingCast<std::int32_t>(value(0)));
            buff.heroAttack().updateValue(static_cast<float>(engine::saturatingCast<std::int32_t>(value(1))));
            buff.spellStat().stat().cooldown -= value(2);
            break;
        // A tower without a case gives an empty buff even when the registry has it, so a new id
        // needs its own case.
        default: break;
    }
    return buff;
}

}  // namespace Quorin
