#pragma once

#include <string>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Quorin {

// The global canvas's short message. show puts it on top of its siblings and fades it in from
// opacity 0 over 0.5 s, holds it for lifeTime, fades it out over 0.3 s and deactivates it, all on
// game time. A new show cuts the one on screen short (there is no queue). Each show is traced as
// "toast: <message>".
class Toast : public engine::Component {
public:
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 0.3f;

    // Authored.
    engine::Handle<engine::Text> textMessage;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    void show(const std::string& message, float lifeTime);

    // The last show's message and lifetime, whether or not it is still on screen.
    const std::string& lastMessage() const { return lastMessage_; }
    float lastLifeTime() const { return lastLifeTime_; }

private:
    void setOpacity(float opacity);
    static engine::Routine fadeIn(Toast* self, float lifeTime);
    static engine::Routine fadeOut(Toast* self);

    std::string lastMessage_;
    float lastLifeTime_ = 0;
};

// Lets content (a button's click, an animation event) show a toast of 1.5 s through the hub.
// Both do nothing without a hub.
class ToastMessenger : public engine::Component {
public:
    void showToast(const std::string& message);
};

class ToastAgent : public engine::Component {
public:
    void show(const std::string& message);
};

}  // namespace Quorin
