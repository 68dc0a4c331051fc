#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "AssetData/HeroAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Framework/Utility/DataManager.h"
#include "Framework/Utility/ManagerSingleton.h"
#include "Framework/Utility/WeightedRandomizer.h"
#include "Helper/HeroStat.h"
#include "Helper/OwnedLevelRecord.h"
#include "Helper/PickedIdStore.h"
#include "Helper/PrefKey.h"
#include "Helper/ReservedCardStore.h"

namespace Quorin {

// What an upgrade of a hero or a relic came to.
enum class UpgradeResult : std::int32_t {
    Upgraded = 0,
    NotOwned = 1,
    MaxLevel = 2,
    NotEnoughCards = 3,
    NotEnoughGold = 4,  // the gold store showed its shortfall toast
};

// The player's heroes: owned flag and level (1 .. MaxLevel) in the level record, upgrade cards in
// the reserved-card store, the hero picked for battle; and the tables that turn a grade and a
// level into stats, upgrade costs and chest grades.
//
// The live store is the one whose init ran last: the shortcuts sLevel, sReserveCard and
// sCurrentPick point into it (none before; a store being destroyed clears the ones that point
// into it). Every other part of the game reaches hero data through them. Main thread only.
class HeroManager : public ManagerSingleton<HeroManager>,
                    public DataManager,
                    public PrefKeyHolder,
                    public LevelHolder,
                    public ReserveCardHolder<HeroManager>,
                    public CurrentPickHolder<HeroManager> {
public:
    static constexpr std::int32_t MaxLevel = 20;
    static constexpr std::int32_t SignInRewardHeroId = 21;
    static constexpr std::int32_t DefaultHeroId = 7;

    static inline OwnedLevelRecord* sLevel = nullptr;
    static inline ReservedCardStore<HeroManager>* sReserveCard = nullptr;
    static inline PickedIdStore<HeroManager>* sCurrentPick = nullptr;

    static const WeightedRandomizer<HeroGrade>& specialChestGradeRate();
    static const WeightedRandomizer<HeroGrade>& premiumChestGradeRate();
    static const WeightedRandomizer<HeroGrade>& normalChestGradeRate();

    // Level-1 stats by grade, and what each level above 1 adds (Magic .. Mythic only).
    static const std::map<HeroGrade, HeroStat>& mapGradeStat();
    static const std::map<HeroGrade, HeroStat>& mapGradeStatIncrement();

    HeroManager() = default;
    ~HeroManager() override;
    HeroManager(const HeroManager&) = delete;
    HeroManager& operator=(const HeroManager&) = delete;

    // Starts the picked hero (default DefaultHeroId), the level record (hero 7 owned on a fresh
    // store, maximum MaxLevel) and the reserved cards (under the reserved-card root alone), and
    // makes this the live store.
    void init() override;
    // Sorts the registry's heroes by grade, ascending; with the developer switch unlockAllHeroes
    // every hero not owned gets level 1, in one commit.
    void lateInit() override;

    static std::shared_ptr<HeroAsset> getHeroAsset(std::int32_t id);
    // The hero picked for battle; the default hero before start-up.
    static std::int32_t pickedHeroId() { return sCurrentPick ? sCurrentPick->currentId : DefaultHeroId; }
    // A hero of that grade, each equally likely; 0 (no draw) when the registry has none.
    static std::int32_t getRandomHeroIdFromGrade(HeroGrade grade);
    // At the hero's current level (0 when no store is live).
    static HeroStat getHeroStat(const HeroAsset& heroAsset);
    // Level-1 value + per-level value x (level - 1), in single precision; all zeros for a grade
    // the tables do not hold (None, Common).
    static HeroStat getHeroStat(HeroGrade grade, std::int32_t level);
    // (7 - grade) x currentLevel.
    static std::int32_t getUpgradeCardCost(HeroGrade grade, std::int32_t currentLevel);
    static std::int32_t getUpgradeCardCost(const HeroAsset& heroAsset);
    // base x (currentLevel + 1): 750 Magic, 1000 Rare, 1500 Epic, 2000 Legendary, 2500 Mythic,
    // 500 any other grade.
    static std::int32_t getUpgradeGoldCost(HeroGrade grade, std::int32_t currentLevel);
    static std::string getQualityGradeName(HeroGrade grade);
    static bool isSignInRewardPlayer(std::int32_t id) { return id == SignInRewardHeroId; }

    // The hero screen's upgrade, one step for the player and one commit: when the hero is owned,
    // below MaxLevel and its cards and gold are there, spends the gold and the cards, raises the
    // level by one and adds the account experience the spent cards are worth to the profile.
    // Otherwise nothing changes. xpGained (when given) receives that experience, 0 unless
    // upgraded, for the screen to show.
    static UpgradeResult upgradeHero(const HeroAsset& heroAsset, std::int32_t* xpGained = nullptr);

    const PrefKey& mPrefKey() const override { return prefKey_; }
    void setMPrefKey(const PrefKey& prefKey) override { prefKey_ = prefKey; }
    OwnedLevelRecord& mLevel() override { return level_; }
    void setMLevel(const OwnedLevelRecord& level) override { level_ = level; }
    ReservedCardStore<HeroManager>& mReserveCard() override { return reserveCard_; }
    PickedIdStore<HeroManager>& mCurrentPick() override { return currentPick_; }

private:
    ReservedCardStore<HeroManager> reserveCard_;
    PrefKey prefKey_{PrefKeyRoot::HeroHelper};
    OwnedLevelRecord level_;
    PickedIdStore<HeroManager> currentPick_;
};

}  // namespace Quorin
