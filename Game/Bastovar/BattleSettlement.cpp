/*
 * Works out a finished battle's rewards and then stores them with the progress made. decide only
 * builds the result, taking a dungeon path or a stage path by the session's play mode;
 * grantAndRecord saves it. Both read the stage id and dungeon wave from the session, so these must
 * not change between the two calls.
 */
#include "Game/Bastovar/BattleSettlement.h"

#include <algorithm>
#include <memory>

#include "AssetData/StageAsset.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Helper/DungeonManager.h"
#include "Helper/GameSession.h"
#include "Helper/PackageRewardService.h"
#include "Helper/RelicManager.h"
#include "Helper/StageProgress.h"

namespace Quorin {

BattleSettlement BattleSettlement::decide(const GcBastovar& director, BattleResult result) {
    BattleSettlement s;
    s.isWin = result == BattleResult::Win;
    s.isDungeon = GameSession::playMode() == PlayMode::Dungeon;
    const float percent = director.getCompletePercent();
    if (s.isDungeon) {
        s.dungeonType = DungeonManager::getDungeonType(GameSession::stageId());
        MinMaxInt range =
            DungeonManager::getDungeonRewardRange(s.dungeonType, DungeonManager::getPlayingDungeonWave());
        // The completed share goes into the range here, and 1 is passed as the factor below, so it
        // is not applied a second time. A Time run keeps the full range of the wave it reached.
        if (s.dungeonType != DungeonType::Time) range = range * percent;
        PackageItem line(DungeonManager::dungeonTypeToRewardType(s.dungeonType), 0, 0);
        line.randomAmount = true;
        line.rangedAmount = range;
        s.listReward = PackageRewardService::validateListPackageItem({line}, 1);
        return s;
    }
    const std::shared_ptr<StageAsset> stage = director.stageAsset();
    if (stage) s.listReward = PackageRewardService::validateListPackageItem(stage->listReward, percent);
    if (s.isWin) {
        const auto& grades = GameSession::stageId() < kPremiumRelicBelowStageId
                                 ? RelicManager::premiumChestGradeRate()
                                 : RelicManager::specialChestGradeRate();
        const std::vector<PackageItem> relic =
            PackageRewardService::buildListPackageItem(grades, 1, PackageRewardService::getPackageItemRelic);
        s.listReward.insert(s.listReward.end(), relic.begin(), relic.end());
    }
    return s;
}

void BattleSettlement::grantAndRecord(const GcBastovar& director) const {
    PackageRewardService::saveReward(listReward);
    const std::int32_t stageId = GameSession::stageId();
    if (isDungeon) {
        // The endless run is never won: its best score is the round it reached, however it ended.
        if (dungeonType == DungeonType::Time || isWin)
            DungeonManager::setClearedStageValidated(dungeonType, DungeonManager::getPlayingDungeonWave());
    } else if (isWin) {
        // The maximum keeps a replay from lowering progress: with 8 reached, winning stage 3
        // leaves 8.
        StageProgress::setReached(std::max(StageProgress::reachedIndex(), stageId));
    }
    const std::shared_ptr<StageAsset> stage = director.stageAsset();
    // A win counts as all the stage's rounds, a loss as the round reached: losing stage 5 in round
    // 7 stores 7 under index 4.
    const std::int32_t wave = isWin ? (stage ? stage->totalRounds : 0) : director.roundIndex();
    StageProgress::setStageMaxPassedWave(stageId - 1, wave);
}

}  // namespace Quorin
