/*
 * Runs a routine for each toast: show resets the state and starts fadeIn, which waits out the
 * lifetime and then awaits fadeOut. ToastMessenger and ToastAgent hand their message to the
 * CanvasGlobal instance with a fixed lifetime.
 */
#include "Framework/Ui/Toast.h"

#include <algorithm>

#include "Engine/CanvasGroup.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Engine/Time.h"
#include "Framework/Ui/CanvasGlobal.h"

namespace Quorin {

namespace {
constexpr float kMessengerLifeTime = 1.5f;
}

void Toast::show(const std::string& message, float lifeTime) {
    engine::Trace::line("toast: " + message);
    lastMessage_ = message;
    lastLifeTime_ = lifeTime;
    // Stops the earlier toast's routine first; otherwise its fade would keep writing the opacity
    // and could deactivate this message.
    stopAllRoutines();
    owner()->setAsLastSibling();
    // Zeroed before activation, so the object does not appear at the opacity the cut-off toast
    // had.
    setOpacity(0);
    if (engine::Text* label = textMessage.get()) label->text = message;
    owner()->setActive(true);
    startRoutine(fadeIn(this, lifeTime));
}

void Toast::setOpacity(float opacity) {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = std::clamp(opacity, 0.0f, 1.0f);
}

engine::Routine Toast::fadeIn(Toast* self, float lifeTime) {
    // The first step runs inside show, with the last frame's time.
    float t = 0;
    for (;;) {
        t += engine::Time::deltaTime();
        // With 0.2 s frames the opacity goes 0.4, 0.8, then 1.2, which setOpacity clamps to 1.
        self->setOpacity(t / kFadeInSeconds);
        if (t >= kFadeInSeconds) break;
        co_await engine::wait::nextFrame();
    }
    self->setOpacity(1);
    co_await engine::wait::seconds(lifeTime);
    co_await fadeOut(self);
}

engine::Routine Toast::fadeOut(Toast* self) {
    float t = kFadeOutSeconds;
    for (;;) {
        t -= engine::Time::deltaTime();
        self->setOpacity(t / kFadeOutSeconds);
        if (t <= 0) break;
        co_await engine::wait::nextFrame();
    }
    self->setOpacity(0);
    self->owner()->setActive(false);
}

void ToastMessenger::showToast(const std::string& message) {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showToast(message, kMessengerLifeTime);
}

void ToastAgent::show(const std::string& message) {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showToast(message, kMessengerLifeTime);
}

}  // namespace Quorin
