#pragma once

#include "Engine/CanvasGroup.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Engine/Tween.h"

namespace Quorin {

// The over-limit countdown shown by the enemy-limit counter. Hidden (alpha 0) when created; show
// and hide fade over 0.1 s of engine time, each killing the fade before it.
class PanelCountExtendedTime : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.1f;

    engine::Handle<engine::Text> textTimeLeft;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    void show() { fadeTo(1); }
    void hide() { fadeTo(0); }
    // Whole seconds, rounded up.
    void setTime(float time);

protected:
    void onCreate() override;

private:
    void fadeTo(float alpha);
    engine::TweenRef fade_;
};

}  // namespace Quorin
