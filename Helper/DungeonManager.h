#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Framework/Ui/TriState.h"
#include "Framework/Utility/DataManager.h"
#include "Framework/Utility/ManagerSingleton.h"
#include "AssetData/Vocabulary/MinMax.h"
#include "Helper/OwnedLevelRecord.h"
#include "Helper/StageInfo.h"

namespace Quorin {

// One map of a dungeon.
struct DungeonMapInfo {
    std::int32_t stageCount = 0;
};

// The three dungeons: gold and soul, each a line of 10 stages, and the endless time dungeon of one
// stage. Progress per dungeon is one level of a record under "LevelHelper_DungeonClearedWave",
// item id = type number + 1: the highest cleared stage number (gold, soul) or the best round
// reached (time); absent is 0, and it only grows. Dungeon stage ids are type × 1000 + 1001 +
// stage index (gold 1001-1010, soul 2001-2010, time 3001), map ids the same base + map index.
//
// The live store is the one whose init ran last; a use before any init starts the singleton's.
// Main thread only.
class DungeonManager : public ManagerSingleton<DungeonManager>, public DataManager {
public:
    static constexpr std::string_view kDungeonNameFormat = "{0} Dungeon";

    DungeonManager() = default;
    ~DungeonManager() override;
    DungeonManager(const DungeonManager&) = delete;
    DungeonManager& operator=(const DungeonManager&) = delete;

    // Composes the cleared-wave record (no default ids, no level cap) and makes this the live store.
    void init() override;
    // With the start-up object's unlock-all switch: every dungeon cleared to its end, saved.
    void lateInit() override;

    static void fakeUnlockAllDungeons();

    static const std::vector<DungeonMapInfo>& getListMapInfo(DungeonType type);
    // stageId / 1000 - 1.
    static DungeonType getDungeonType(std::int32_t stageId);
    static std::int32_t getMaxClearedStage(DungeonType type);
    // Stores waveId only when above the current progress.
    static void setClearedStageValidated(DungeonType type, std::int32_t waveId);
    static bool isReachedToStage(DungeonType dungeonType, std::int32_t stageIndex);
    // State1 locked, State2 the next stage to play, State3 cleared.
    static TriState getClearedStage(DungeonType dungeonType, std::int32_t stageIndex);

    // The stage at that place; all zeros when the dungeon has none there.
    static StageInfo getStageInfo(DungeonType dungeonType, std::int32_t mapIndex, std::int32_t indexInMap);
    // An index past the end sits on the last position (index and id still follow the given index).
    static StageInfo getStageInfo(DungeonType dungeonType, std::int32_t stageIndex);
    static std::int32_t getStageId(DungeonType dungeonType, std::int32_t stageIndex);

    // The per-wave range times wave, each end truncated: gold 800-1200, soul 2400-3600, time 0.5.
    static MinMaxInt getDungeonRewardRange(DungeonType type, std::int32_t wave);
    // What a raid of ticketCount tickets pays: the per-wave range times the cleared count times the
    // tickets, truncated once at the end (a half rune per round adds up over the tickets).
    static MinMaxInt getRaidRewardRange(DungeonType type, std::int32_t ticketCount = 1);
    static std::int32_t getTimeDungeonBestScore();

    // The wave a dungeon run is at: a gold or soul stage's number (the session's stage id mod
    // 1000); in the time dungeon the battle director's 1-based round, 0 without a director.
    static std::int32_t getPlayingDungeonWave();

    static RewardType dungeonTypeToRewardType(DungeonType dungeonType);
    static PriceCurrency dungeonTypeToCurrency(DungeonType dungeonType);
    static std::string getDungeonName(DungeonType dungeonType);

    OwnedLevelRecord& clearedWave() { return clearedWave_; }

private:
    static OwnedLevelRecord& liveRecord();
    static std::int32_t baseId(DungeonType type);

    OwnedLevelRecord clearedWave_;
    static inline DungeonManager* sLive = nullptr;
};

}  // namespace Quorin
