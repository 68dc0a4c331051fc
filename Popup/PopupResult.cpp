#include "Popup/PopupResult.h"

#include <algorithm>
#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Engine/PrefStore.h"
#include "Engine/Routine.h"
#include "Engine/Tweens.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/SceneNames.h"
#include "Framework/Utility/SceneTransition.h"
#include "Framework/Utility/SoundManager.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/PlayerMain.h"
#include "Helper/DungeonManager.h"
#include "Helper/GameSession.h"
#include "Helper/PackageRewardService.h"
#include "Helper/RelicManager.h"
#include "Helper/StageProgress.h"
#include "Helper/TimedRewardManager.h"

namespace Quorin {

namespace {

std::int32_t currentStageIndex() { return GameSession::stageId() - 1; }

}  // namespace

void PopupResult::onFirstFrame() {
    const GcBastovar* director = GcBastovar::instance();
    isWin = director && director->gameResult() == BattleResult::Win;
    isDungeon = GameSession::playMode() == PlayMode::Dungeon;
    if (isDungeon) dungeonType = DungeonManager::getDungeonType(GameSession::stageId());
    if (nodeWin_Defeat) nodeWin_Defeat->setPositive(isWin);
    if (nodeNextStage_Retry) {
        nodeNextStage_Retry->setPositive(isWin);
        // A win of the last stage has no next stage to offer.
        if (isWin && nextStageId() == 0) nodeNextStage_Retry->setInactive();
    }
    showDoubleAllowance();
    showReward();
    const bool win = isWin;
    engine::Tweens::delayedCall(kSoundDelay, [win] {
        if (SoundManager* sound = SoundManager::instance()) win ? sound->playResultPositive() : sound->playResultNegative();
    });
    showTexts();
}

void PopupResult::showReward() {
    const GcBastovar* director = GcBastovar::instance();
    const float percent = director ? director->getCompletePercent() : 0.05f;
    if (isDungeon) {
        MinMaxInt range = DungeonManager::getDungeonRewardRange(dungeonType, DungeonManager::getPlayingDungeonWave());
        if (dungeonType != DungeonType::Time) range = range * percent;
        PackageItem line(DungeonManager::dungeonTypeToRewardType(dungeonType), 0, 0);
        line.randomAmount = true;
        line.rangedAmount = range;
        listReward = PackageRewardService::validateListPackageItem({line}, 1);
    } else {
        const std::shared_ptr<StageAsset> stage = director ? director->stageAsset() : nullptr;
        listReward = stage ? PackageRewardService::validateListPackageItem(stage->listReward, percent)
                           : std::vector<PackageItem>{};
        if (isWin) {
            const auto& grades = GameSession::stageId() < kPremiumRelicBelowStageId
                                     ? RelicManager::premiumChestGradeRate()
                                     : RelicManager::specialChestGradeRate();
            const std::vector<PackageItem> relic =
                PackageRewardService::buildListPackageItem(grades, 1, PackageRewardService::getPackageItemRelic);
            listReward.insert(listReward.end(), relic.begin(), relic.end());
        }
    }
    grantAndRecord();
    if (panelReward) panelReward->showReward(listReward);
}

void PopupResult::grantAndRecord() {
    engine::PrefStore::Batch batch;
    PackageRewardService::saveReward(listReward);
    recordProgress();
}

void PopupResult::recordProgress() {
    const GcBastovar* director = GcBastovar::instance();
    const std::int32_t stageId = GameSession::stageId();
    if (isWin) {
        if (isDungeon)
            DungeonManager::setClearedStageValidated(dungeonType, DungeonManager::getPlayingDungeonWave());
        else
            StageProgress::setReached(std::max(StageProgress::reachedIndex(), stageId));
    }
    const std::shared_ptr<StageAsset> stage = director ? director->stageAsset() : nullptr;
    const std::int32_t wave = isWin ? (stage ? stage->totalRounds : 0) : (director ? director->roundIndex() : 0);
    StageProgress::setStageMaxPassedWave(currentStageIndex(), wave);
}

void PopupResult::showTexts() {
    const GcBastovar* director = GcBastovar::instance();
    if (textStage) {
        if (isDungeon) {
            textStage->text = DungeonManager::getDungeonName(dungeonType);
        } else {
            const auto& maps = StageProgress::listMapInfo();
            const std::int32_t mapIndex = GameSession::mapId() - 1;
            textStage->text = mapIndex >= 0 && mapIndex < static_cast<std::int32_t>(maps.size())
                                  ? maps[static_cast<std::size_t>(mapIndex)].name
                                  : std::string();
        }
    }
    if (textDifficulty) textDifficulty->text = StageProgress::getStringStageDifficulty(currentStageIndex());
    if (textReachingWave) {
        const std::shared_ptr<StageAsset> stage = director ? director->stageAsset() : nullptr;
        textReachingWave->text =
            StringUtility::FormatString(kReachingWaveFormat, director ? std::max(director->roundId(), 0) : 0,
                                        stage ? GameSession::getMaxDisplayRound(*stage) : 0);
    }
    if (textKilledCount) {
        const PlayerMain* player = PlayerMain::instance();
        textKilledCount->text = NumberFormatter::formatNumber(player ? player->gameKilledCount() : 0);
    }
}

void PopupResult::showDoubleAllowance() {
    const RewardSnapshot snapshot = TimedRewardManager::getRewardSnapshot(TimedRewardId::ResultDouble, false);
    const TimedRewardInfo* info = TimedRewardManager::getRewardInfo(TimedRewardId::ResultDouble);
    const bool left = snapshot.availableCount > 0;
    if (textDoubleLimit)
        textDoubleLimit->text = StringUtility::FormatString(
            kDoubleLimitFormat, info ? TimedRewardManager::getDisplayTimedCycle(info->timedCycle) : std::string(),
            std::string(left ? kDoublesLeftMarker : kNoDoublesMarker), snapshot.availableCount,
            info ? info->stepLimit : 0);
    if (buttonDouble) buttonDouble->setInteractable(left && !isDoubled && !isLeaving_);
}

void PopupResult::onClickButtonDoubleReward() {
    if (isDoubled || isLeaving_) return;
    if (TimedRewardManager::getRewardSnapshot(TimedRewardId::ResultDouble, false).availableCount <= 0) return;
    engine::Handle<PopupResult> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdItemId), [self] {
        if (self) self->onDoubleGranted();
    });
}

void PopupResult::onDoubleGranted() {
    // Two ads asked for before the first paid out still double once.
    if (isDoubled) return;
    isDoubled = true;
    std::erase_if(listReward, [](const PackageItem& line) { return line.rewardType == RewardType::Relic; });
    {
        engine::PrefStore::Batch batch;
        PackageRewardService::saveReward(listReward);
        TimedRewardManager::countToNextReward(TimedRewardId::ResultDouble, 1);
    }
    if (panelReward)
        panelReward->showDoubleReward(listReward, [] { AdHelper::checkForShowingPopupRemoveAd({}); });
    showDoubleAllowance();
}

std::int32_t PopupResult::nextStageId() const {
    const std::int32_t next = GameSession::stageId() + 1;
    const PersistenceAsset* registry = PersistenceAsset::instance();
    if (!registry || !registry->getStageAsset(next)) return 0;
    // A stage of another dungeon, or the first dungeon stage after the world map, is not next.
    if (isDungeon ? DungeonManager::getDungeonType(next) != dungeonType
                  : GameSession::getPlayMode(next) != PlayMode::Stage)
        return 0;
    return next;
}

bool PopupResult::beginLeaving() {
    if (isLeaving_) return false;
    isLeaving_ = true;
    if (buttonDouble) buttonDouble->setInteractable(false);
    return true;
}

void PopupResult::onClickButtonNextStage() {
    const std::int32_t next = nextStageId();
    if (!isWin || next == 0 || !beginLeaving()) return;
    const std::int32_t mapId =
        isDungeon ? DungeonManager::getStageInfo(dungeonType, next - DungeonManager::getStageId(dungeonType, 0)).mapId
                  : StageProgress::getStageInfo(GameSession::stageId()).mapId;
    GameSession::setStageId(next, mapId);
    SceneTransition::performSceneTransition(std::string(SceneNames::battle), GameSession::kEnterFadeIn,
                                            GameSession::kEnterStay, GameSession::kEnterFadeOut);
    Close();
    checkToShowInterstitialAd();
}

void PopupResult::onClickButtonRetry() { leaveTo(SceneNames::battle, BattlePhase::Defense); }

void PopupResult::onClickButtonConfirm() { leaveTo(SceneNames::lobby, BattlePhase::Ended); }

void PopupResult::leaveTo(std::string_view scene, BattlePhase phase) {
    if (!beginLeaving()) return;
    SceneTransition::performSceneTransition(std::string(scene), GameSession::kEnterFadeIn, GameSession::kEnterStay,
                                            GameSession::kEnterFadeOut);
    Close();
    checkToShowInterstitialAd();
    EventBus::TriggerEvent(OnGamePhaseChangedEvent(phase));
}

void PopupResult::checkToShowInterstitialAd() {
    if (isDoubled) return;
    AdHelper::showInterstitialAdValidated([] { AdHelper::checkForShowingPopupRemoveAd({}); });
}

}  // namespace Quorin
