#pragma once

#include <string_view>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Slider.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Game/Bastovar/GameFrameSubscription.h"

namespace Quorin {

// The boss panel: the final boss's hit points and the boss timer, redrawn on every battle step
// while a final boss exists, and once more when it dies (its death ends the battle, so no step
// follows to show it empty). Without one its text says so and the slider and timer stay as they
// are. Subscribed to the director's battle step and to the death record while enabled.
class UiBossHp : public engine::Component, public EventListener<OnEnemyDie> {
public:
    static constexpr std::string_view kTimeFormat = "{0:00}:{1:00}";
    static constexpr std::string_view kHpFormat = "{0}/{1}";
    static constexpr std::string_view kNoBossText = "-";

    engine::Handle<engine::Slider> sliderHp;
    engine::Handle<engine::Text> textHpLeft;
    engine::Handle<engine::Text> textTimeLeft;

    // Slider full, the stage's boss duration on the timer, the hit-point text drawn.
    void initUi();
    void onBattleFrame();
    void OnEvent(OnEnemyDie dead) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void drawTime(float seconds);
    // False without a final boss (the no-boss text is shown then).
    bool drawHp();

    GameFrameSubscription battleFrame_;
};

}  // namespace Quorin
