#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AssetData/RelicAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Framework/Utility/DataManager.h"
#include "Framework/Utility/ManagerSingleton.h"
#include "Framework/Utility/ValueFormation.h"
#include "Framework/Utility/WeightedRandomizer.h"
#include "Game/Values/OutOfBattleBuffs.h"
#include "Helper/FormationSlots.h"
#include "Helper/HeroManager.h"
#include "Helper/OwnedLevelRecord.h"
#include "Helper/PrefKey.h"
#include "Helper/ReservedCardStore.h"

namespace Quorin {

// The player's relics: owned flag and level (1 .. MaxLevel), upgrade cards, and the one formation
// of SlotCount slots in which relics are equipped. Only equipped relics take effect, through
// buildRelicBuff. Everything is set up in lateInit.
//
// The live store is the one whose lateInit ran last: the shortcuts sLevel, sReserveCard and
// sFormation point into it (none before; a store being destroyed clears the ones that point into
// it). Main thread only.
class RelicManager : public ManagerSingleton<RelicManager>,
                     public DataManager,
                     public PrefKeyHolder,
                     public LevelHolder,
                     public ReserveCardHolder<RelicManager>,
                     public FormationHolder<RelicManager, RelicAsset> {
public:
    using Formation = FormationSlots<RelicManager, RelicAsset>;

    static constexpr std::int32_t MaxLevel = 20;
    static constexpr int SlotCount = 6;
    // Relic ids with a row in the buff table.
    static constexpr std::int32_t kFirstRelicId = 1;
    static constexpr std::int32_t kLastRelicId = 47;
    // {0}: the names of the group's spells.
    static constexpr std::string_view kGroupFormat = "<color=#FFD34E>{0}</color>\n";

    static inline OwnedLevelRecord* sLevel = nullptr;
    static inline ReservedCardStore<RelicManager>* sReserveCard = nullptr;
    static inline Formation* sFormation = nullptr;

    // Owned by default: none.
    static const std::vector<std::int32_t>& defaultRelicIds();

    static const WeightedRandomizer<HeroGrade>& specialChestGradeRate();
    static const WeightedRandomizer<HeroGrade>& premiumChestGradeRate();
    static const WeightedRandomizer<HeroGrade>& normalChestGradeRate();

    RelicManager() = default;
    ~RelicManager() override;
    RelicManager(const RelicManager&) = delete;
    RelicManager& operator=(const RelicManager&) = delete;

    void init() override {}
    // Starts the level record, the reserved cards and the formation (defaults stored once: six
    // empty slots), makes this the live store, sorts the registry's relics by grade, and with the
    // developer switch unlockAllRelics owns every relic, in one commit.
    void lateInit() override;

    static std::shared_ptr<RelicAsset> getRelicAsset(std::int32_t id);
    // A relic of that grade, each equally likely; 0 (no draw) when the registry has none.
    static std::int32_t getRandomRelicIdFromGrade(HeroGrade grade);
    // (value + incrementValue x ((level - 1) div incrementInterval)) x multiplier, in single
    // precision; an interval of 0 never steps.
    static float getValueIncrement(const ValueIncrement& valueIncrement, std::int32_t level, float multiplier);
    // (7 - grade) x the relic's current level.
    static std::int32_t getUpgradeCardCost(const RelicAsset& relicAsset);
    static std::int32_t getUpgradeGoldCost(HeroGrade grade, std::int32_t currentLevel);
    // The group line (kGroupFormat with the group's spells; empty for no group), then the effect
    // text filled with the three level values, each shown x100 or as it is by the relic's id.
    static std::string getStringRelicEffect(const RelicAsset& relicAsset, std::int32_t level);
    // The display factors of the relic's three values in its effect text (100 or 1).
    static std::array<float, 3> getEffectDisplayScale(std::int32_t relicId);
    // The bonuses of the equipped relics at their levels; empty slots and ids outside
    // kFirstRelicId .. kLastRelicId add nothing. Starting coins and rerolls take each value
    // truncated toward zero.
    static OutOfBattleBuffs buildRelicBuff();

    // The relic screen's upgrade, one step for the player and one commit: when the relic is owned,
    // below MaxLevel and its cards and gold are there, spends the gold and the cards and raises
    // the level by one. Otherwise nothing changes (too little gold shows the gold store's toast).
    static UpgradeResult upgradeRelic(const RelicAsset& relicAsset);

    const PrefKey& mPrefKey() const override { return prefKey_; }
    void setMPrefKey(const PrefKey& prefKey) override { prefKey_ = prefKey; }
    OwnedLevelRecord& mLevel() override { return level_; }
    void setMLevel(const OwnedLevelRecord& level) override { level_ = level; }
    ReservedCardStore<RelicManager>& mReserveCard() override { return reserveCard_; }
    Formation& mFormation() override { return formation_; }

private:
    ReservedCardStore<RelicManager> reserveCard_;
    OwnedLevelRecord level_;
    Formation formation_;
    PrefKey prefKey_{PrefKeyRoot::RelicHelper};
};

}  // namespace Quorin
