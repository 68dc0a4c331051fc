#pragma once

#include "AssetData/SpellAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorin {

class Player;

// Spells by id and group, their class and stat names, the texts and icons of level upgrades and
// trainings, sell prices and the weight of a training in the battle's weighted draws.
class SpellCatalog {
public:
    using SpellList = std::vector<std::shared_ptr<SpellAsset>>;

    // Battle coins for selling a spell of level 1 to 6 (entry level - 1), before the coin gain rate.
    static constexpr std::array<int, 6> spellSellPrices{10, 20, 40, 60, 100, 150};

    // Start-up, before the data managers' lateInit: gives every level upgrade its spell's id and
    // groups the registry's spells, in registry order. Rebuilds from scratch when called again.
    static void lateInit();
    // Empty until lateInit.
    static const std::map<SpellGroup, SpellList>& spellsByGroup();

    // The first spell of the registry with that id; none without one or without a registry.
    static std::shared_ptr<SpellAsset> getSpellAsset(SpellId spellId);
    // A level of a spell (it has a spell id), not a training.
    static bool isUpgradeAssetBelongToLevelUpgrade(const SpellUpgradeAsset& upgradeAsset);

    // The awakened icon when the player has the spell and its level + range is 6, else the normal
    // icon. No player counts as not having the spell.
    static std::string getSpellUpgradeIcon(const Player* player, const SpellAsset& spellAsset, int range);
    // The level at which `player` has learned `spellId`, 0 when not learned; installed by the
    // battle's player, which sits above the catalogs.
    static inline std::int32_t (*learnedSpellLevel)(const Player& player, SpellId spellId) = nullptr;
    // A level upgrade shows its spell's icon as above; a training the battle's icon of its grade
    // (empty when the battle holder or its entry is missing).
    static std::string getSpellUpgradeIcon(const Player* player, const SpellUpgradeAsset& upgradeAsset, int range);

    static std::string getSpellClassName(SpellClass spellClass);
    static std::string getSpellClassName(const SpellAsset& spellAsset);
    // Empty for None or a number that names no stat.
    static std::string getSpellStatName(SpellStatType affectedStat);
    static std::string buildStringListSpellInGroup(SpellGroup spellGroup);

    // The group line, then the description filled with the displayed values of listValue.
    static std::string getSpellTrainingDescription(const SpellUpgradeAsset& upgradeAsset);
    // The description filled with value1, value2, value3 as they are.
    static std::string getSpellLevelUpgradeDescription(const SpellUpgradeAsset& upgradeAsset);
    // The battle's name of the training's grade; empty when the battle holder or its entry is missing.
    static std::string getNameSpellTraing(const SpellUpgradeAsset& upgradeAsset);
    static std::string getDisplayNameSpellTraining(const SpellUpgradeAsset& upgradeAsset);

    static float getSpellTrainingDropRateByGrade(GradeColor grade);

    // Texts of the game.
    static constexpr std::string_view kListSeparator = ", ";
    static constexpr std::string_view kTrainingGroupFormat = "<color=#FFD34E>{0}</color>\n";
    static constexpr std::string_view kTrainingDisplayNameFormat = "{0} {1}";
    // By SpellStatType number; None has no name.
    static constexpr std::array<std::string_view, 12> kStatNames{
        "",
        "Damage",
        "Cooldown",
        "Duration",
        "Projectile Speed",
        "Projectile Count",
        "Projectile Interval",
        "Range",
        "Penetration",
        "Crit Rate",
        "Crit Damage",
        "Damage Interval",
    };
    static constexpr std::string_view kLogTopic = "SpellCatalog";
};

}  // namespace Quorin
