#pragma once

#include <functional>

#include "AssetData/WaveBonusAsset.h"
#include "Engine/Color.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/Pair.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

namespace Quorin {

class Popup;

// The battle's wave-bonus controller, one per battle scene. On every offer round (a multiple of
// the stage's waveBonusRoundRange from round 2 on, never the boss round) it opens the wave-bonus
// choice, or in the endless dungeon every third offer the curse choice, 1.1 s (engine time) after
// the round started, paused through the director. It applies what the choices hand back to the
// main player and keeps the history of bonuses, curses and fate cards taken, one row each, in
// order. Nothing is saved: counters and rows start anew with each battle.
class MetaWaveBonus : public engine::Component,
                      public EventListener<OnNewRoundStart>,
                      public EventListener<OnBonusAssetAddedEvent> {
public:
    using ColorPair = Pair<engine::Color, engine::Color>;  // value1: row name, value2: effect text

    static constexpr float kOfferDelaySeconds = 1.1f;
    static constexpr float kPanelSeconds = 0.3f;
    static constexpr float kPanelHiddenScale = 0.3f;

    static MetaWaveBonus* instance() { return instance_.get(); }

    // Authored.
    ColorPair colorCurse;
    ColorPair colorBonus;
    ColorPair colorFate;
    engine::Handle<engine::CanvasGroup> panelHistory;
    engine::Handle<engine::SceneObject> layoutItemHistory;
    engine::Handle<engine::SceneObject> templateItemHistory;  // root holds an ILvWaveBonusHistory
    engine::Handle<engine::SceneObject> markerNoHistory;

    int offerCount = 0;

    void OnEvent(OnNewRoundStart newEvent) override;
    void OnEvent(OnBonusAssetAddedEvent newEvent) override;

    // From the wave-bonus popup: applied to the main player, and one history row.
    void onPickWaveBonus(const WaveBonusAsset& a);
    // From the curse popup: applied to the main player, whose event adds the history row.
    void onGetCursed(const CurseAsset& asset);
    void addHistoryItem(const WaveBonusAsset& a);

    void onClickButtonWaveBonus() { showPanelHistory(); }
    // Pops in over 0.3 s of game time at game speed 1, faster at higher speeds.
    void showPanelHistory();
    // Shrinks and fades, then deactivates the panel.
    void hidePanelHistory();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    // Waits until the battle clock is past the show time, then opens the popup and hands it to
    // the director with no close callback. Ends with the controller's object; waits for ever
    // once the battle clock stops for good.
    static engine::Routine showOfferDelayed(std::function<Popup*()> opener);

    static inline engine::Handle<MetaWaveBonus> instance_;
};

}  // namespace Quorin
