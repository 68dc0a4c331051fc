#pragma once

#include <string_view>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Engine/VertexGradient.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// The speed button: each press raises the game speed by a step and wraps to 1 past the cap, so
// without the permanent boost it cycles 1, 1.5, 2 and with it (or after a boost in this run) 1, 2,
// 3. The label follows every change of the session's time scale. The scene's one instance.
class MetaGameSpeed : public engine::Component, public EventListener<OnTimeScaleChangedEvent> {
public:
    static constexpr std::string_view kSpeedFormat = "x{0}";
    static constexpr float kBaseCap = 2;
    static constexpr float kBaseStep = 0.5f;
    static constexpr float kBoostCap = 3;
    static constexpr float kBoostStep = 1;

    static MetaGameSpeed* instance() { return instance_.get(); }

    engine::Handle<engine::Text> textSpeed;
    engine::VertexGradient x1TextColor;
    engine::VertexGradient x1_5TextColor;
    engine::VertexGradient x2TextColor;
    engine::VertexGradient x3TextColor;

    float maxGameSpeed() const { return maxGameSpeed_; }
    float speedStep() const { return speedStep_; }

    void onClick();
    // The cap, with a step of 0.5 for a cap of exactly 2 and 1 otherwise. A cap not above 0 is
    // refused.
    void setMaxGameSpeed(float speed);

    void OnEvent(OnTimeScaleChangedEvent) override { drawLabel(); }

protected:
    void onCreate() override { instance_ = this; }
    void onEnable() override { EventListening::StartEventListener<OnTimeScaleChangedEvent>(this); }
    void onDisable() override { EventListening::StopEventListener<OnTimeScaleChangedEvent>(this); }
    // Takes the cap the stored boost count allows.
    void onFirstFrame() override;

private:
    void drawLabel();

    static inline engine::Handle<MetaGameSpeed> instance_;
    float maxGameSpeed_ = kBaseCap;
    float speedStep_ = kBaseStep;
};

}  // namespace Quorin
