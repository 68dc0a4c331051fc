#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "AssetData/ResearchAsset.h"
#include "AssetData/SoulRitualAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Framework/Utility/DataManager.h"
#include "Framework/Utility/ManagerSingleton.h"
#include "Game/Values/OutOfBattleBuffs.h"
#include "Helper/ResearchInfo.h"

namespace Quorin {

// One soul ritual: how many items it has and which package is its pass.
struct SoulRitualInfo {
    SoulRitualInfo(RitualType ritualType, std::int32_t itemCount, PackageType passPackageType)
        : ritualType(ritualType), itemCount(itemCount), passPackageType(passPackageType) {}

    RitualType ritualType;
    std::int32_t itemCount;
    PackageType passPackageType;
};

// The permanent upgrades bought in the lobby: the nodes of the two research trees and the items
// of the four soul rituals with their chests. It only records what the screens bought (they
// charge, then record; a screen that does both wraps them in one engine::PrefStore::Batch) and
// sums the bonuses of everything recorded. All state is in the preference store; every write is
// saved at once.
class ResearchManager : public DataManager, public ManagerSingleton<ResearchManager> {
public:
    void init() override {}
    void lateInit() override {}

    // Mage 20 items, Dragon 30, King 40, Divine 70; passes are package types 30 to 33.
    static const std::vector<SoulRitualInfo>& soulRitualInfos();

    // Node ids are the pre-order numbers of the tree, from 1 for the root.
    static bool isTraitResearchUnlocked(ResearchType researchType, std::int32_t id);
    static void setTraitResearchUnlocked(ResearchType researchType, std::int32_t id);

    // None (nullptr) for a value outside the four rituals.
    static const SoulRitualInfo* getSoulRitualInfo(RitualType type);
    // The highest item number bought, 0 before the first.
    static std::int32_t getSoulRitualMaxUnlockedId(RitualType type);
    // Stores `id` as it is, even below the current progress.
    static void setSoulRitualMaxIdUnlocked(RitualType type, std::int32_t id);
    static bool isSoulRitualItemUnlocked(RitualType type, std::int32_t id);
    // Mage always; another ritual once every item of the ritual before it is bought. False for a
    // value outside the four rituals.
    static bool isSoulRitualUnlocked(RitualType type);
    static bool isSoulRitualChestClaimed(RitualType type, std::int32_t id);
    static void setSoulRitualChestClaimed(RitualType type, std::int32_t id);

    static PackageType getPackageTypeFromSoulRitualType(RitualType ritualType);
    // The one-time product of the ritual's pass package was bought; false without that package.
    static bool isRitualPassPurchased(RitualType ritualType);
    static std::string getSoulRitualPassName(RitualType ritualType);

    // Resource names from the lobby's holder; empty outside the lobby or without an entry.
    static std::string getSoulRitualIcon(const SoulRitualAsset& ritualAsset);
    static std::string getHeroResearchIcon(const ResearchAsset& researchAsset);

    static std::string getStringResearchEffect(const SoulRitualAsset& ritualAsset);
    static std::string getStringResearchEffect(const ResearchAsset& researchAsset);
    // The text of the whole research buff: both trees and every ritual.
    static std::string getStringAllRitualEffect();

    // Every researched node of the hero tree, then the spell tree (whatever its parent's state),
    // then the bought items of each open ritual in ritual order. A new object each call.
    // Each bonus adds its raw value (not the displayed one) by its buff type; an unknown type adds
    // nothing.
    static OutOfBattleBuffs buildResearchBuff();

    // Texts of the game. The keys are saved: "Research_Hero_3", "SoulRitual_Mage",
    // "SoulRitualChest_Mage_7"; they never change.
    static constexpr std::string_view kResearchFlagPrefix = "Research_";
    static constexpr std::string_view kRitualProgressPrefix = "SoulRitual_";
    static constexpr std::string_view kChestClaimPrefix = "SoulRitualChest_";
    static constexpr std::string_view kKeySeparator = "_";
    static constexpr std::string_view kPassNameSuffix = " Pass";
};

}  // namespace Quorin
