#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AssetData/TowerAsset.h"
#include "Framework/Utility/DataManager.h"
#include "Framework/Utility/ManagerSingleton.h"
#include "Game/Values/OutOfBattleBuffs.h"
#include "Helper/OwnedLevelRecord.h"
#include "Helper/PickedIdStore.h"
#include "Helper/PrefKey.h"

namespace Quorin {

// The player's towers: which are owned (a level record whose only level is 1) and which one is
// picked; only the picked tower takes effect in battle. Tower 1 is owned and picked from the
// start. Keys: "CurrentPick_TowerHelper" and "LevelHelper_TowerHelper_<id>".
//
// The live store is the one whose init ran last: the shortcuts sCurrentPick and sLevel point into
// it (none before; a store being destroyed clears the ones that point into it). Main thread only.
class TowerManager : public ManagerSingleton<TowerManager>,
                     public DataManager,
                     public PrefKeyHolder,
                     public LevelHolder,
                     public CurrentPickHolder<TowerManager> {
public:
    static constexpr std::int32_t DefaultTowerId = 1;

    static inline PickedIdStore<TowerManager>* sCurrentPick = nullptr;
    static inline OwnedLevelRecord* sLevel = nullptr;

    TowerManager() = default;
    ~TowerManager() override;
    TowerManager(const TowerManager&) = delete;
    TowerManager& operator=(const TowerManager&) = delete;

    // Starts the pick (default DefaultTowerId) and the owned record (tower 1 granted on a fresh
    // store) and makes this the live store.
    void init() override;
    void lateInit() override {}

    // None for an id no tower has, or without a registry.
    static std::shared_ptr<TowerAsset> getTowerAsset(std::int32_t id);
    static std::string getStringTowerEffect(const TowerAsset& towerAsset);
    // The picked tower's bonus, whether it is owned or not, from its effect values 0, 1 and 2 (a
    // value the content lacks counts 0). Empty for a tower the registry lacks or without a store.
    static OutOfBattleBuffs buildTowerBuff();

    const PrefKey& mPrefKey() const override { return prefKey_; }
    void setMPrefKey(const PrefKey& prefKey) override { prefKey_ = prefKey; }
    OwnedLevelRecord& mLevel() override { return level_; }
    void setMLevel(const OwnedLevelRecord& level) override { level_ = level; }
    PickedIdStore<TowerManager>& mCurrentPick() override { return currentPick_; }

private:
    PrefKey prefKey_{PrefKeyRoot::TowerHelper};
    PickedIdStore<TowerManager> currentPick_;
    OwnedLevelRecord level_;
};

}  // namespace Quorin
