/*
 * Keeps the progress of each dungeon and derives its stage ids, map positions, rewards and
 * currencies from the dungeon type. Progress is read and written through liveRecord, which starts
 * the singleton when no store is live, while layouts and ids are computed without any store.
 * Record items, id bases and price currencies are arithmetic on the type's number, so renumbering
 * DungeonType would detach saved progress and change every id.
 */
#include "Helper/DungeonManager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "Framework/Utility/InitScript.h"
#include "Helper/GameSession.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

namespace {

const std::vector<DungeonMapInfo>& lineOfTen() {
    static const std::vector<DungeonMapInfo> maps{{10}};
    return maps;
}

const std::vector<DungeonMapInfo>& singleStage() {
    static const std::vector<DungeonMapInfo> maps{{1}};
    return maps;
}

const std::map<DungeonType, MinMax>& rewardPerWave() {
    // The ranges are floats because of the half rune per round; they become whole numbers only in
    // the final conversion to MinMaxInt.
    static const std::map<DungeonType, MinMax> ranges{
        {DungeonType::Gold, {800, 1200}},
        {DungeonType::Soul, {2400, 3600}},
        {DungeonType::Time, {0.5f, 0.5f}},
    };
    return ranges;
}

std::int32_t itemId(DungeonType type) { return toNumber(type) + 1; }

std::int32_t totalStages(DungeonType type) {
    std::int32_t total = 0;
    for (const DungeonMapInfo& map : DungeonManager::getListMapInfo(type)) total += map.stageCount;
    return total;
}

}  // namespace

DungeonManager::~DungeonManager() {
    // Only the live store clears the pointer, so destroying an older one leaves a newer one in
    // place.
    if (sLive == this) sLive = nullptr;
}

void DungeonManager::init() {
    const std::array<PrefKey, 1> child{PrefKey(PrefKeyRoot::DungeonClearedWave)};
    // Starts from an empty record, so a repeated init carries nothing over from the previous one
    // in memory.
    clearedWave_ = OwnedLevelRecord();
    clearedWave_.init({}, std::numeric_limits<std::int32_t>::max(), child);
    sLive = this;
}

void DungeonManager::lateInit() {
    if (const InitScript* startup = InitScript::instance(); startup && startup->unlockAllStages)
        fakeUnlockAllDungeons();
}

OwnedLevelRecord& DungeonManager::liveRecord() {
    // init sets sLive, which makes the dereference below valid.
    if (!sLive) instance().init();
    return sLive->clearedWave_;
}

void DungeonManager::fakeUnlockAllDungeons() {
    for (DungeonType type : {DungeonType::Gold, DungeonType::Soul, DungeonType::Time})
        setClearedStageValidated(type, totalStages(type));
}

const std::vector<DungeonMapInfo>& DungeonManager::getListMapInfo(DungeonType type) {
    return type == DungeonType::Time ? singleStage() : lineOfTen();
}

// Integer division drops the stage part: 1001 gives 0, 2010 gives 1 and 3001 gives 2.
DungeonType DungeonManager::getDungeonType(std::int32_t stageId) { return static_cast<DungeonType>(stageId / 1000 - 1); }

std::int32_t DungeonManager::getMaxClearedStage(DungeonType type) { return liveRecord().getLevel(itemId(type)); }

void DungeonManager::setClearedStageValidated(DungeonType type, std::int32_t waveId) {
    // Replaying an earlier stage therefore cannot lower the progress.
    if (waveId > getMaxClearedStage(type)) liveRecord().setLevel(itemId(type), waveId);
}

bool DungeonManager::isReachedToStage(DungeonType dungeonType, std::int32_t stageIndex) {
    // The index counts from 0 and the progress from 1. With 3 stages cleared, indexes 0 to 2
    // answer true and index 3, the next to play, answers false.
    return stageIndex < getMaxClearedStage(dungeonType);
}

TriState DungeonManager::getClearedStage(DungeonType dungeonType, std::int32_t stageIndex) {
    const std::int32_t cleared = getMaxClearedStage(dungeonType);
    if (cleared < stageIndex) return TriState::State1;
    // With 3 cleared, index 3 is State2 and indexes 0 to 2 are State3; index 4 has already left as
    // State1.
    return stageIndex == cleared ? TriState::State2 : TriState::State3;
}

std::int32_t DungeonManager::baseId(DungeonType type) { return toNumber(type) * 1000 + 1001; }

StageInfo DungeonManager::getStageInfo(DungeonType dungeonType, std::int32_t mapIndex, std::int32_t indexInMap) {
    const auto& maps = getListMapInfo(dungeonType);
    // Runs on across the maps, so at the matching place it is the stage index within the whole
    // dungeon. Soul map 0, position 4 gives stage index 4, stage id 2005 and map id 2001.
    std::int32_t count = 0;
    for (std::size_t i = 0; i < maps.size(); ++i)
        for (std::int32_t position = 0; position < maps[i].stageCount; ++position, ++count)
            if (static_cast<std::int32_t>(i) == mapIndex && position == indexInMap)
                return {count, baseId(dungeonType) + count, mapIndex, indexInMap, baseId(dungeonType) + mapIndex};
    return {};
}

StageInfo DungeonManager::getStageInfo(DungeonType dungeonType, std::int32_t stageIndex) {
    const auto& maps = getListMapInfo(dungeonType);
    StageInfo info;
    info.stageIndex = stageIndex;
    info.stageId = getStageId(dungeonType, stageIndex);
    // The last position is set first and stays when the loop finds no map for the index. Soul
    // index 12 keeps position 9 of map 0, with stage id 2013.
    info.mapIndex = static_cast<std::int32_t>(maps.size()) - 1;
    info.indexInMap = maps.back().stageCount - 1;
    std::int32_t runningSum = 0;
    for (std::size_t i = 0; i < maps.size(); ++i) {
        runningSum += maps[i].stageCount;
        if (runningSum > stageIndex) {
            info.mapIndex = static_cast<std::int32_t>(i);
            // runningSum already includes this map, so its own count is taken off to get the
            // stages before it.
            info.indexInMap = stageIndex - (runningSum - maps[i].stageCount);
            break;
        }
    }
    info.mapId = baseId(dungeonType) + info.mapIndex;
    return info;
}

std::int32_t DungeonManager::getStageId(DungeonType dungeonType, std::int32_t stageIndex) {
    // The sum is made in 64 bits and clamped, so an extreme index cannot overflow.
    const std::int64_t id = std::int64_t{baseId(dungeonType)} + stageIndex;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(id, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

MinMaxInt DungeonManager::getDungeonRewardRange(DungeonType type, std::int32_t wave) {
    const auto& ranges = rewardPerWave();
    const auto it = ranges.find(type);
    if (it == ranges.end()) return {};
    return MinMaxInt(it->second * static_cast<float>(wave));
}

MinMaxInt DungeonManager::getRaidRewardRange(DungeonType type, std::int32_t ticketCount) {
    const auto& ranges = rewardPerWave();
    const auto it = ranges.find(type);
    if (it == ranges.end()) return {};
    // Time with 3 rounds and 3 tickets gives 0.5 x 9 = 4.5, paid as 4; truncating for each ticket
    // would pay only 3.
    return MinMaxInt(it->second * (static_cast<float>(getMaxClearedStage(type)) * static_cast<float>(ticketCount)));
}

std::int32_t DungeonManager::getTimeDungeonBestScore() { return getMaxClearedStage(DungeonType::Time); }

std::int32_t DungeonManager::getPlayingDungeonWave() {
    const std::int32_t stageId = GameSession::stageId();
    // Ids 3000 to 3999 belong to the time dungeon, whose single stage id says nothing about the
    // round. Elsewhere the remainder is the stage number, so 2007 gives 7.
    if (stageId < 3000 || stageId > 3999) return stageId % 1000;
    return GameSession::battleRoundId();
}

RewardType DungeonManager::dungeonTypeToRewardType(DungeonType dungeonType) {
    switch (dungeonType) {
        case DungeonType::Soul: return RewardType::MagicRune;
        case DungeonType::Time: return RewardType::TimeRune;
        default: return RewardType::Gold;
    }
}

PriceCurrency DungeonManager::dungeonTypeToCurrency(DungeonType dungeonType) {
    // Gold, soul and time become 9, 10 and 11, so PriceCurrency must keep their tickets
    // consecutive and in this order.
    return static_cast<PriceCurrency>(toNumber(dungeonType) + 9);
}

std::string DungeonManager::getDungeonName(DungeonType dungeonType) {
    return StringUtility::FormatString(kDungeonNameFormat, toString(dungeonType));
}

}  // namespace Quorin
