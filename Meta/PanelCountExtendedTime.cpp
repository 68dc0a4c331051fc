/*
 * Shows a countdown text and fades its panel, reading the group's current alpha as the fade
 * begins, so a show that interrupts a hide carries on from there.
 */
#include "Meta/PanelCountExtendedTime.h"

#include <cmath>

#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"

namespace Quorin {

void PanelCountExtendedTime::onCreate() {
    if (canvasGroup) canvasGroup->alpha = 0;
}

void PanelCountExtendedTime::setTime(float time) {
    // 2.1 reads 3s; zero and negative times read 0s.
    if (textTimeLeft) textTimeLeft->text = std::to_string(static_cast<int>(std::ceil(std::max(time, 0.0f)))) + "s";
}

void PanelCountExtendedTime::fadeTo(float alpha) {
    if (!canvasGroup) return;
    fade_.kill();
    // The tween's callbacks hold their own handle and test it on each call, since the group may be
    // destroyed in mid-fade.
    engine::Handle<engine::CanvasGroup> group = canvasGroup;
    fade_ = engine::Tweens::to([group] { return group ? group->alpha : 0.0f; },
                               [group](float a) {
                                   if (group) group->alpha = a;
                               },
                               alpha, kFadeSeconds)
                .setLink(owner());
}

}  // namespace Quorin
