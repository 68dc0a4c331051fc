/*
 * At its first frame the screen copies the outcome from the battle director's settlement and fills
 * its parts from that, the session and the player. The reward list it keeps is also what a
 * doubling grants a second time. Next stage and retry pay for their entry first and stay on the
 * screen when that fails; confirm goes to the lobby. One flag limits the doubling to a single
 * payout, and another blocks the other buttons once an exit has begun.
 */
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
#include "Helper/StageProgress.h"
#include "Helper/TimedRewardManager.h"
#include "Helper/UserNameGenerator.h"
#include "Helper/UserProfile.h"
#include "Popup/ILvSelectDungeon.h"

namespace Quorin {

namespace {

// Stage ids count from 1 and indexes from 0, so stage 1 is index 0.
std::int32_t currentStageIndex() { return GameSession::stageId() - 1; }

// The lobby's entry to that stage: its stamina or its dungeon ticket, with the lobby's popups when
// short, then the transition. False when nothing was spent.
bool enterAsFromLobby(std::int32_t stageId, bool isDungeon, DungeonType type) {
    if (!isDungeon) return GameSession::checkToEnterGameStage(stageId - 1);
    // Subtracting the id of the dungeon's first stage gives the index within it: if that id were
    // 101, stage 103 would be index 2.
    return ILvSelectDungeon::checkToEnter(
        DungeonManager::getStageInfo(type, stageId - DungeonManager::getStageId(type, 0)));
}

}  // namespace

void PopupResult::onFirstFrame() {
    const GcBastovar* director = GcBastovar::instance();
    if (director) {
        // Copied before anything is shown, because nextStageId below reads the dungeon flag and
        // type to decide whether there is a next stage.
        const BattleSettlement& settled = director->settlement();
        isWin = settled.isWin;
        isDungeon = settled.isDungeon;
        dungeonType = settled.dungeonType;
    }
    if (nodeWin_Defeat) nodeWin_Defeat->setPositive(isWin);
    if (nodeNextStage_Retry) {
        nodeNextStage_Retry->setPositive(isWin);
        // A win of the last stage has no next stage to offer.
        if (isWin && nextStageId() == 0) nodeNextStage_Retry->setInactive();
    }
    showDoubleAllowance();
    showReward();
    // A local copy, because the delayed call may run after this popup has been destroyed.
    const bool win = isWin;
    engine::Tweens::delayedCall(kSoundDelay, [win] {
        if (SoundManager* sound = SoundManager::instance()) win ? sound->playResultPositive() : sound->playResultNegative();
    });
    showTexts();
    showPlayerDeck();
}

void PopupResult::showReward() {
    // The director granted these when the battle ended; the screen only lists them.
    const GcBastovar* director = GcBastovar::instance();
    // This is a copy, so the doubling can later remove lines from it without changing the
    // director's settlement.
    listReward = director ? director->settlement().listReward : std::vector<PackageItem>{};
    if (panelReward) panelReward->showReward(listReward);
}

void PopupResult::showTexts() {
    const GcBastovar* director = GcBastovar::instance();
    if (textStage) {
        if (isDungeon) {
            textStage->text = DungeonManager::getDungeonName(dungeonType);
        } else {
            const auto& maps = StageProgress::listMapInfo();
            const std::int32_t mapIndex = GameSession::mapId() - 1;
            // An id outside the map list leaves the title empty instead of reading past its ends;
            // map id 1 reads entry 0.
            textStage->text = mapIndex >= 0 && mapIndex < static_cast<std::int32_t>(maps.size())
                                  ? maps[static_cast<std::size_t>(mapIndex)].name
                                  : std::string();
        }
    }
    if (textDifficulty) textDifficulty->text = StageProgress::getStringStageDifficulty(currentStageIndex());
    if (textReachingWave) {
        const std::shared_ptr<StageAsset> stage = director ? director->stageAsset() : nullptr;
        // The shown count may leave the boss round out; the round shown stays within it.
        const std::int32_t shown = stage ? GameSession::getMaxDisplayRound(*stage) : 0;
        // With 9 rounds shown, round 10 is displayed as 9. Without a director both numbers are 0.
        const std::int32_t round = director ? std::max(0, std::min(director->roundId(), shown)) : 0;
        textReachingWave->text = StringUtility::FormatString(kReachingWaveFormat, round, shown);
    }
    if (textKilledCount) {
        const PlayerMain* player = PlayerMain::instance();
        textKilledCount->text = NumberFormatter::formatNumber(player ? player->gameKilledCount() : 0);
    }
}

void PopupResult::showPlayerDeck() {
    UiResultPlayerDeck* deck = playerDeck.get();
    if (!deck) return;
    const UserProfile* user = UserProfile::mainUser();
    if (deck->avatar) deck->avatar->sprite = UserNameGenerator::getDefaultAvatarSprite();
    if (deck->textName) deck->textName->text = user ? user->username : std::string();
    // Without a user profile the deck shows an empty name and level 1.
    if (deck->textLevel)
        deck->textLevel->text = StringUtility::FormatString(kPlayerLevelFormat, user ? user->levelRounded() : 1);
    const PlayerMain* player = PlayerMain::instance();
    std::shared_ptr<HeroAsset> hero = player ? player->heroAsset() : nullptr;
    for (const auto& card : deck->listItemHero) {
        if (!card) continue;
        card->setData(hero);
        hero = nullptr;  // one hero fights a battle; further cards stay empty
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
    // The button needs an allowance left, no doubling yet and no exit under way. Calling this
    // again after a payout therefore turns it off even when doublings remain for later battles.
    if (buttonDouble) buttonDouble->setInteractable(left && !isDoubled && !isLeaving_);
}

void PopupResult::onClickButtonDoubleReward() {
    if (isDoubled || isLeaving_) return;
    if (TimedRewardManager::getRewardSnapshot(TimedRewardId::ResultDouble, false).availableCount <= 0) return;
    // The ad may finish after the popup has gone, so the callback holds a handle and checks it
    // before the call.
    engine::Handle<PopupResult> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdItemId), [self] {
        if (self) self->onDoubleGranted();
    });
}

void PopupResult::onDoubleGranted() {
    // Two ads asked for before the first paid out still double once.
    if (isDoubled) return;
    // Set before the payout, so that a second finished ad is turned away by the check above.
    isDoubled = true;
    // Relics are not doubled. They are removed before both the save and the display, so the panel
    // shows exactly what was granted: gold and a relic double as gold alone.
    std::erase_if(listReward, [](const PackageItem& line) { return line.rewardType == RewardType::Relic; });
    {
        // The reward and the used doubling go into the stores in one batch, so one is not
        // committed without the other.
        engine::PrefStore::Batch batch;
        PackageRewardService::saveReward(listReward);
        TimedRewardManager::countToNextReward(TimedRewardId::ResultDouble, 1);
    }
    if (panelReward)
        panelReward->showDoubleReward(listReward, [] { AdHelper::checkForShowingPopupRemoveAd({}); });
    showDoubleAllowance();
}

// Returns 0 when there is no next stage; the callers test for that value. The id after the current
// one must exist in the registry and belong to the same dungeon, or to the world map when this was
// a map stage.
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

// Called once an exit is certain. The flag makes the button handlers return early, so a second tap
// cannot pay for another entry or start another transition.
void PopupResult::beginLeaving() {
    isLeaving_ = true;
    if (buttonDouble) buttonDouble->setInteractable(false);
}

void PopupResult::onClickButtonNextStage() {
    const std::int32_t next = nextStageId();
    if (!isWin || next == 0 || isLeaving_) return;
    // The entry is paid here, and a shortage returns before the flag is set, so the screen stays
    // usable and the player can choose another way out.
    if (!enterAsFromLobby(next, isDungeon, dungeonType)) return;
    beginLeaving();
    // These steps match leave except for the phase event, which this path does not send.
    Close();
    checkToShowInterstitialAd();
}

void PopupResult::onClickButtonRetry() {
    // The leaving check comes first so that a repeated tap does not reach the entry call, which
    // spends stamina or a ticket.
    if (isLeaving_ || !enterAsFromLobby(GameSession::stageId(), isDungeon, dungeonType)) return;
    leave(BattlePhase::Defense);
}

void PopupResult::onClickButtonConfirm() {
    if (isLeaving_) return;
    // Going to the lobby costs nothing, so there is no entry check and the transition starts at
    // once.
    SceneTransition::performSceneTransition(std::string(SceneNames::lobby), GameSession::kEnterFadeIn,
                                            GameSession::kEnterStay, GameSession::kEnterFadeOut);
    leave(BattlePhase::Ended);
}

// The common end of retry and confirm. The phase is all that differs: Defense for another try,
// Ended for the lobby.
void PopupResult::leave(BattlePhase phase) {
    beginLeaving();
    Close();
    checkToShowInterstitialAd();
    EventBus::TriggerEvent(OnGamePhaseChangedEvent(phase));
}

void PopupResult::checkToShowInterstitialAd() {
    // A player who doubled has already watched a rewarded ad for this battle, so no interstitial
    // follows.
    if (isDoubled) return;
    AdHelper::showInterstitialAdValidated([] { AdHelper::checkForShowingPopupRemoveAd({}); });
}

}  // namespace Quorin
