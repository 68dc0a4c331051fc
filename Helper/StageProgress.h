#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Ui/TriState.h"
#include "Helper/StageInfo.h"

namespace Quorin {

// One map of the world: its display name and how many stages it holds.
struct MapInfo {
    std::string name;
    std::int32_t stageCount = 0;
};

// The player's way through the world map: nine maps with 42 stages, the furthest stage reached,
// and per stage its best wave, defence time, retained percent and claimed progression chests,
// plus the count of finished games. Only the reached index is kept in memory; the per-stage
// records are read from the preference store on every call, and every change is saved at once.
// Stage indices are not checked: any index reads and writes its own entries. Main thread only.
class StageProgress {
public:
    // Start-up, after the settings and stamina stores: totals the maps and reads the reached index.
    // With the start-up object's unlock-all switch, every stage is reached, in memory only.
    static void init();

    static const std::vector<MapInfo>& listMapInfo();
    static std::int32_t reachedIndex();
    static std::int32_t reachedNumber() { return reachedIndex() + 1; }
    static std::int32_t totalStageCount();

    // Stores any value; callers pass the larger of the old and the new one.
    static void setReached(std::int32_t index);
    static bool isReachedToStage(std::int32_t stageIndex) { return reachedIndex() >= stageIndex; }
    static bool isStagePassed(std::int32_t index) { return index < reachedIndex(); }
    // State1 locked, State2 the current stage, State3 passed.
    static TriState getReachingState(std::int32_t stageIndex);

    // An index past the last stage is placed on the last map's last position (its index and id
    // still follow the given index).
    static StageInfo getStageInfo(std::int32_t stageIndex);
    // Reads only mapIndex and indexInMap; the total (42) when no stage sits there.
    static std::int32_t getStageIndexFromStageInfo(const StageInfo& stageInfo);
    // Diamonds of the stage's progression chest: 100 for a map's first stage, 100 more per place.
    static std::int32_t getRewardAmount(const StageInfo& stageInfo);
    static std::string getStringStageDifficulty(std::int32_t stageIndex);

    static std::int32_t getStageMaxPassedWaveNumber(std::int32_t stageIndex);
    // Written only when better than the stored wave.
    static void setStageMaxPassedWave(std::int32_t stageIndex, std::int32_t maxPassedWave);
    static std::int32_t getStageDefenseTime(std::int32_t stageIndex);
    static void setStageDefenseTime(std::int32_t stageIndex, std::int32_t seconds);
    static float getStageRetainedPercent(std::int32_t stageIndex);
    static void setStageRetainedPercent(std::int32_t stageIndex, float percent);
    static std::int32_t getCompleteGameCount();
    static void increaseCompleteGameCount();

    static bool isStageProgressionChestClaimed(std::int32_t stageIndex, std::int32_t chestIndex);
    static void setIsStageProgressionChestClaimed(std::int32_t stageIndex, std::int32_t chestIndex);
    // State1 not yet earned (the stage is not passed), State2 ready to claim, State3 claimed.
    static TriState getRewardChestState(std::int32_t stageIndex, std::int32_t chestIndex);
    // The waves at which a stage's three chests open: a third, two thirds and all of waveCount,
    // rounded up; 5, 10 and all for 15 or 20 waves.
    static std::vector<std::int32_t> getListChestMilestone(std::int32_t waveCount);

    // Saved keys: fixed once chosen.
    static constexpr std::string_view kReachedIndexKey = "StageReachedIndex";
    static constexpr std::string_view kCompleteGameCountKey = "StageCompleteGameCount";
    static constexpr std::string_view kMaxPassedWaveKeyFormat = "StageMaxPassedWave_{0}";
    static constexpr std::string_view kDefenseTimeKeyFormat = "StageDefenseTime_{0}";
    static constexpr std::string_view kRetainedPercentKeyFormat = "StageRetainedPercent_{0}";
    static constexpr std::string_view kChestClaimedKeyFormat = "StageChestClaimed_{0}_{1}";

private:
    static void ensureLoaded();
    static inline std::int32_t reachedIndex_ = 0;
    static inline std::int32_t totalStageCount_ = 0;
    static inline bool loaded_ = false;
};

}  // namespace Quorin
