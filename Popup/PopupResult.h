#pragma once

#include <string_view>
#include <vector>

#include "AssetData/PackageItem.h"
#include "AssetData/Vocabulary.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/Popup.h"
#include "Game/Bastovar/BattlePhase.h"
#include "Popup/PanelResultReward.h"

namespace Quorin {

// The result of a run, opened by the battle director once the battle has ended. When it starts
// it decides the rewards, grants them and records the progress in one commit, so closing the app
// on this screen keeps them; then it lists them. A rewarded ad doubles everything but the relic,
// once per popup and within the daily allowance. Leaving goes to the next stage, a retry or the
// lobby, with an interstitial on the way unless the rewards were doubled. The back key is refused.
class PopupResult : public Popup {
public:
    static constexpr std::string_view kAdItemId = "result_double_reward";
    // {0} the round reached (1-based, as the HUD counts), {1} rounds shown for the stage.
    static constexpr std::string_view kReachingWaveFormat = "Wave {0}/{1}";
    // {0} the allowance's cycle, {1} its colour markup, {2} doubles left, {3} doubles a cycle.
    static constexpr std::string_view kDoubleLimitFormat = "{0} doubles: {1}{2}</color>/{3}";
    static constexpr std::string_view kDoublesLeftMarker = "<color=#7CE85A>";
    static constexpr std::string_view kNoDoublesMarker = "<color=#FF5A5A>";
    static constexpr float kSoundDelay = 0.5f;
    // Stage wins below this stage id draw their relic from the premium grade table.
    static constexpr std::int32_t kPremiumRelicBelowStageId = 10;

    // Authored.
    engine::Handle<ItemNode> nodeWin_Defeat;  // positive: win look
    engine::Handle<ButtonText> buttonDouble;
    engine::Handle<engine::Text> textDoubleLimit;
    engine::Handle<PanelResultReward> panelReward;
    engine::Handle<engine::Text> textStage;
    engine::Handle<engine::Text> textDifficulty;
    engine::Handle<engine::Text> textReachingWave;
    engine::Handle<engine::Text> textKilledCount;
    engine::Handle<ItemNode> nodeNextStage_Retry;  // positive: next stage, negative: retry

    // State.
    std::vector<PackageItem> listReward;  // as granted
    bool isWin = false;
    bool isDoubled = false;
    bool isDungeon = false;
    DungeonType dungeonType = DungeonType::Gold;  // read only in a dungeon

    // Decides, grants and lists the rewards.
    void showReward();
    void onClickButtonDoubleReward();
    void onClickButtonNextStage();
    void onClickButtonRetry();
    void onClickButtonConfirm();
    void checkToShowInterstitialAd();

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }

protected:
    // The popup sets itself up here; its template is destroyed when hidden, so each result starts
    // afresh.
    void onFirstFrame() override;

private:
    // Rewards and progress of this run, one commit.
    void grantAndRecord();
    void recordProgress();
    void showTexts();
    void showDoubleAllowance();
    void onDoubleGranted();
    // The stage after this one, 0 when there is none to play.
    std::int32_t nextStageId() const;
    // Starts leaving once: false when a way out was taken already.
    bool beginLeaving();
    // Retry and the lobby: the scene, the close, the interstitial check, then the phase record.
    void leaveTo(std::string_view scene, BattlePhase phase);

    bool isLeaving_ = false;
};

}  // namespace Quorin
