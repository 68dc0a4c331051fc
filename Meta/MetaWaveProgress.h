#pragma once

#include <string>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Slider.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Game/Bastovar/GameFrameSubscription.h"
#include "Game/Bastovar/UiBossHp.h"

namespace Quorin {

class GcBastovar;

// The wave bar: the round's number out of the rounds shown (or the boss-round text, one round
// early when the shown count leaves the boss round out), the round's progress on the battle clock,
// and the next-wave button, which starts the next round at once. The button never shows in a
// dungeon or in the boss round; elsewhere it shows while the round is past a quarter and not over,
// and not again in a round the player started early. The boss panel and marker show exactly in the
// boss round. Subscribed to round starts and to the director's battle step while enabled.
class MetaWaveProgress : public engine::Component, public EventListener<OnNewRoundStart> {
public:
    // Upper-cased before formatting: {0} the round, {1} the rounds shown.
    static constexpr std::string_view kRoundFormat = "Wave {0}/{1}";
    static constexpr std::string_view kBossRoundText = "BOSS WAVE";
    static constexpr float kNextWaveFrom = 0.25f;  // share of the round

    engine::Handle<engine::SceneObject> buttonNextWave;
    engine::Handle<engine::Text> textWaveProgress;
    engine::Handle<engine::Slider> progressBarWave;
    engine::Handle<engine::SceneObject> markerRoundBoss;
    engine::Handle<UiBossHp> uiBossHp;

    int lastCalledRoundIndex() const { return lastCalledRoundIndex_; }
    int maxDisplayRound() const { return maxDisplayRound_; }
    bool isDungeon() const { return isDungeon_; }

    void OnEvent(OnNewRoundStart) override;
    void onBattleFrame();
    void onClickButtonNextWave();

protected:
    void onEnable() override;
    void onDisable() override;
    // Reads the stage and session, draws round 0.
    void onFirstFrame() override;

private:
    void showRoundText(int roundId);
    void showBossRoundText();
    void setButtonShown(bool shown);

    engine::Handle<GcBastovar> battle_;
    int lastCalledRoundIndex_ = -1;
    int maxDisplayRound_ = 0;
    bool isDungeon_ = false;
    GameFrameSubscription battleFrame_;
};

}  // namespace Quorin
