/*
 * Turns a flat stage index into a map, a position, a difficulty name and a reward, and keeps the
 * player's stage records in the preference store. The map table drives the conversions:
 * getStageInfo walks it forwards and getStageIndexFromStageInfo walks it back. The reached index
 * and the stage total are loaded by init or by the first call that needs them, and the lock and
 * chest states are worked out from that index. The other records are never cached, so each getter
 * builds its key and reads the store, and each setter ends in a save.
 */
#include "Helper/StageProgress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "Engine/PrefStore.h"
#include "Engine/Saturate.h"
#include "Framework/Utility/InitScript.h"
#include "Framework/Utility/PrefsIntArray.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

namespace {

using engine::PrefStore;

// Indexed by a stage's position on its map, not by its flat index, so the names start again at
// "Easy" on each map. The longest map has six stages, so its last one is "Master".
constexpr std::array<std::string_view, 8> kDifficulties{
    "Easy", "Normal", "Hard", "Very Hard", "Expert", "Master", "Nightmare", "Hell",
};

std::string stageKey(std::string_view format, std::int32_t stageIndex) {
    return StringUtility::FormatString(format, stageIndex);
}

// Both indices go into the key: chest 2 of stage 4 is kept under "StageChestClaimed_4_2".
std::string chestKey(std::int32_t stageIndex, std::int32_t chestIndex) {
    return StringUtility::FormatString(StageProgress::kChestClaimedKeyFormat, stageIndex, chestIndex);
}

std::int32_t ceilToInt(float value) { return engine::saturatingCast<std::int32_t>(std::ceil(value)); }

}  // namespace

// Order and counts are both significant: flat indices are running sums over this table, so
// changing a count or inserting a map shifts the index of every later stage, and saved records are
// keyed by that index.
const std::vector<MapInfo>& StageProgress::listMapInfo() {
    static const std::vector<MapInfo> maps{
        {"Emerald Plains", 3}, {"Whispering Woods", 4}, {"Sunken Marsh", 4},
        {"Ashen Hills", 5},    {"Frostpeak", 5},        {"Dune Sea", 5},
        {"Crystal Caverns", 5}, {"Shadow Citadel", 5},  {"Abyssal Throne", 6},
    };
    return maps;
}

void StageProgress::init() {
    std::int32_t total = 0;
    for (const MapInfo& map : listMapInfo()) total += map.stageCount;
    totalStageCount_ = total;
    reachedIndex_ = PrefStore::getInt(std::string(kReachedIndexKey), 0);
    // The unlocked index is not written here, so the stored progress survives until setReached is
    // next called.
    if (const InitScript* startup = InitScript::instance(); startup && startup->unlockAllStages)
        reachedIndex_ = totalStageCount_ - 1;
    loaded_ = true;
}

void StageProgress::ensureLoaded() {
    if (!loaded_) init();
}

std::int32_t StageProgress::reachedIndex() {
    ensureLoaded();
    return reachedIndex_;
}

std::int32_t StageProgress::totalStageCount() {
    ensureLoaded();
    return totalStageCount_;
}

// Loads first, because a lazy init after the assignment would replace the new index with whatever
// init computes.
void StageProgress::setReached(std::int32_t index) {
    ensureLoaded();
    reachedIndex_ = index;
    PrefStore::setInt(std::string(kReachedIndexKey), index);
    PrefStore::save();
}

TriState StageProgress::getReachingState(std::int32_t stageIndex) {
    const std::int32_t reached = reachedIndex();
    if (reached < stageIndex) return TriState::State1;
    return reached == stageIndex ? TriState::State2 : TriState::State3;
}

// Finds the first map whose running total exceeds the index. For index 8 the totals go 3, 7, 11,
// so the stage is on map index 2 at position 8 - (11 - 4) = 1, with mapId 3 and stageId 9.
StageInfo StageProgress::getStageInfo(std::int32_t stageIndex) {
    const auto& maps = listMapInfo();
    StageInfo info;
    info.stageIndex = stageIndex;
    // Widened before adding, so the largest 32-bit index saturates instead of overflowing.
    info.stageId = engine::saturatingCast<std::int32_t>(std::int64_t{stageIndex} + 1);
    std::int32_t runningSum = 0;
    bool placed = false;
    for (std::size_t i = 0; i < maps.size(); ++i) {
        runningSum += maps[i].stageCount;
        if (runningSum > stageIndex) {
            info.mapIndex = static_cast<std::int32_t>(i);
            info.indexInMap = stageIndex - (runningSum - maps[i].stageCount);
            placed = true;
            break;
        }
    }
    // Index 42 ends here: map index 8, position 5, but stageId 43.
    if (!placed) {
        info.mapIndex = static_cast<std::int32_t>(maps.size()) - 1;
        info.indexInMap = maps.back().stageCount - 1;
    }
    info.mapId = info.mapIndex + 1;
    return info;
}

// Counts stages in table order until map and position both match: map index 2, position 1 gives 3
// + 4 + 1 = 8. An index that getStageInfo had to place on the last stage does not come back: 42
// returns as 41.
std::int32_t StageProgress::getStageIndexFromStageInfo(const StageInfo& stageInfo) {
    const auto& maps = listMapInfo();
    std::int32_t count = 0;
    for (std::size_t i = 0; i < maps.size(); ++i)
        for (std::int32_t position = 0; position < maps[i].stageCount; ++position, ++count)
            if (static_cast<std::int32_t>(i) == stageInfo.mapIndex && position == stageInfo.indexInMap) return count;
    return count;
}

std::int32_t StageProgress::getRewardAmount(const StageInfo& stageInfo) {
    return engine::saturatingCast<std::int32_t>(std::int64_t{stageInfo.indexInMap} * 100 + 100);
}

std::string StageProgress::getStringStageDifficulty(std::int32_t stageIndex) {
    const std::int32_t position = getStageInfo(stageIndex).indexInMap;
    // A position outside 0 to 6, negative ones included, gets the last name.
    if (position >= 0 && position < 7) return std::string(kDifficulties[static_cast<std::size_t>(position)]);
    return std::string(kDifficulties.back());
}

std::int32_t StageProgress::getStageMaxPassedWaveNumber(std::int32_t stageIndex) {
    return PrefStore::getInt(stageKey(kMaxPassedWaveKeyFormat, stageIndex), 0);
}

void StageProgress::setStageMaxPassedWave(std::int32_t stageIndex, std::int32_t maxPassedWave) {
    // An equal wave returns here too, which spares a write and a save.
    if (maxPassedWave <= getStageMaxPassedWaveNumber(stageIndex)) return;
    PrefStore::setInt(stageKey(kMaxPassedWaveKeyFormat, stageIndex), maxPassedWave);
    PrefStore::save();
}

std::int32_t StageProgress::getStageDefenseTime(std::int32_t stageIndex) {
    return PrefStore::getInt(stageKey(kDefenseTimeKeyFormat, stageIndex), 0);
}

// Unlike the best wave, the new time replaces the stored one even when it is smaller.
void StageProgress::setStageDefenseTime(std::int32_t stageIndex, std::int32_t seconds) {
    PrefStore::setInt(stageKey(kDefenseTimeKeyFormat, stageIndex), seconds);
    PrefStore::save();
}

float StageProgress::getStageRetainedPercent(std::int32_t stageIndex) {
    return PrefStore::getFloat(stageKey(kRetainedPercentKeyFormat, stageIndex), 0);
}

void StageProgress::setStageRetainedPercent(std::int32_t stageIndex, float percent) {
    PrefStore::setFloat(stageKey(kRetainedPercentKeyFormat, stageIndex), percent);
    PrefStore::save();
}

std::int32_t StageProgress::getCompleteGameCount() { return PrefStore::getInt(std::string(kCompleteGameCountKey), 0); }

void StageProgress::increaseCompleteGameCount() {
    PrefStore::setInt(std::string(kCompleteGameCountKey), engine::saturatingCast<std::int32_t>(std::int64_t{getCompleteGameCount()} + 1));
    PrefStore::save();
}

bool StageProgress::isStageProgressionChestClaimed(std::int32_t stageIndex, std::int32_t chestIndex) {
    return PrefsIntArray::GetBool(chestKey(stageIndex, chestIndex), false);
}

void StageProgress::setIsStageProgressionChestClaimed(std::int32_t stageIndex, std::int32_t chestIndex) {
    PrefsIntArray::SetBool(chestKey(stageIndex, chestIndex), true);
    PrefStore::save();
}

TriState StageProgress::getRewardChestState(std::int32_t stageIndex, std::int32_t chestIndex) {
    // The stage being played still counts as unearned: with reached index 5, stage 4 can be
    // claimed and stage 5 cannot. The claimed flag is not looked at for such stages.
    if (stageIndex >= reachedIndex()) return TriState::State1;
    return isStageProgressionChestClaimed(stageIndex, chestIndex) ? TriState::State3 : TriState::State2;
}

std::vector<std::int32_t> StageProgress::getListChestMilestone(std::int32_t waveCount) {
    // For 15 waves the thirds would give 5 and 10 anyway; for 20 they would give 7 and 14.
    if (waveCount == 20 || waveCount == 15) return {5, 10, waveCount};
    const auto waves = static_cast<float>(waveCount);
    // Ten waves give 4, 7 and 10. Very short stages repeat a milestone: one wave gives 1, 1, 1.
    // Doubling in 64 bits keeps a large count from overflowing.
    return {ceilToInt(waves / 3.0f), ceilToInt(static_cast<float>(2 * std::int64_t{waveCount}) / 3.0f), waveCount};
}

}  // namespace Quorin
