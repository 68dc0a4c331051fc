#pragma once

#include <string_view>
#include <vector>

#include "AssetData/Vocabulary/PackageItem.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/Popup.h"
#include "AssetData/Vocabulary/BattlePhase.h"
#include "Popup/PanelResultReward.h"
#include "Popup/UiResultPlayerDeck.h"

namespace Quorin {

// The result of a run, opened by the battle director 1 s after the battle ended. The director has
// already granted the rewards and recorded the progress (closing the app here keeps them); this
// screen lists them. A rewarded ad doubles everything but the relic, once per popup and within the
// daily allowance. Leaving goes to the next stage or a retry (each
// paid as an entry from the lobby) or to the lobby, with an interstitial on the way unless the
// rewards were doubled. The back key is refused.
class PopupResult : public Popup {
public:
    static constexpr std::string_view kAdItemId = "result_double_reward";
    // {0} the round reached (1-based, as the HUD counts), {1} rounds shown for the stage.
    static constexpr std::string_view kReachingWaveFormat = "Wave {0}/{1}";
    // {0} the allowance's cycle, {1} its colour markup, {2} doubles left, {3} doubles a cycle.
    static constexpr std::string_view kDoubleLimitFormat = "{0} doubles: {1}{2}</color>/{3}";
    static constexpr std::string_view kDoublesLeftMarker = "<color=#7CE85A>";
    static constexpr std::string_view kNoDoublesMarker = "<color=#FF5A5A>";
    // {0} the player's account level.
    static constexpr std::string_view kPlayerLevelFormat = "Lv.{0}";
    static constexpr float kSoundDelay = 0.5f;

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
    engine::Handle<UiResultPlayerDeck> playerDeck;

    // State.
    std::vector<PackageItem> listReward;  // as granted
    bool isWin = false;
    bool isDoubled = false;
    bool isDungeon = false;
    DungeonType dungeonType = DungeonType::Gold;  // read only in a dungeon

    // Lists the rewards the battle's end granted.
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
    void showTexts();
    // The player's avatar, nickname and level, and the hero of this battle.
    void showPlayerDeck();
    void showDoubleAllowance();
    void onDoubleGranted();
    // The stage after this one, 0 when there is none to play.
    std::int32_t nextStageId() const;
    // After a way out was taken no other is.
    void beginLeaving();
    // Retry and the lobby, once their scene is on its way: the close, the interstitial check,
    // then the phase record.
    void leave(BattlePhase phase);

    bool isLeaving_ = false;
};

}  // namespace Quorin
