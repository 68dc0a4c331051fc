/*
 * Runs a popup from opening to removal, with its progress kept in RunState. Open and startClosing
 * set the flags and start a routine; closeRoutine then works through the callbacks and ends in
 * disablePopup. openCount ties the two together: a close remembers the count it began with and
 * gives up once Open has raised it. The dim background is not a child of the popup, so it is
 * faded, brought back and destroyed separately here.
 */
#include "Framework/Ui/Popup.h"

#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "Engine/Animator.h"
#include "Engine/Canvas.h"
#include "Engine/Image.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/TouchDownOneTime.h"
#include "Framework/Utility/TypeName.h"

namespace Quorin {

const std::string& Popup::className() const {
    // Worked out once per class: a popup names itself each time it opens and closes.
    static std::unordered_map<std::type_index, std::string> names;
    // Dereferencing this yields the most derived class, so each subclass gets its own entry.
    // References into an unordered_map survive its growth, so the returned one stays valid.
    const std::type_index type(typeid(*this));
    auto it = names.find(type);
    if (it == names.end()) it = names.emplace(type, TypeName::simple(TypeName::full(typeid(*this)))).first;
    return it->second;
}

engine::SceneObject* Popup::dimBackground() const { return state_->dimBackground.get(); }

engine::Animator* Popup::animator() const { return getComponent<engine::Animator>(); }

void Popup::Open() {
    if (engine::Trace::enabled()) engine::Trace::line("popup open: " + className());
    RunState& s = *state_;
    ++s.openCount;
    s.isClosing = false;

    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->turnOnLocalRaycastBlocker();
    if (!hasPrivateBackground) {
        if (!s.dimBackground) {
            createDimBackground();
        } else {
            // An abandoned close left it fading out: bring it back.
            fadeDim(backgroundColor.a, kDimFadeInSeconds);
        }
    }
    // Comes after createDimBackground, which moves the background last among its siblings; in the
    // other order it would cover a popup with the same parent.
    owner()->setAsLastSibling();
    // A back press drops the popup from the stack while it is still active; reopened before it
    // was hidden, it would never register again. Listed already, it keeps its place.
    if (isActiveAndEnabled()) BackPressHandler::addListener(this);
    // Ends a close that is waiting and a PreOpen still pending, so two quick Opens do not send
    // PreOpen twice.
    stopAllRoutines();
    startRoutine(callbackPreOpen(this));
    if (engine::Animator* a = animator()) {
        a->play(std::string(kStateOpen));
    } else {
        onOpenWithoutAnimator();
    }
}

void Popup::createDimBackground() {
    RunState& s = *state_;
    engine::SceneObject* parent = owner()->parent();
    // The nearest canvas above the popup holds the background and gives its size; without one, the
    // popup's parent holds it and no size is set.
    engine::Canvas* canvas = parent ? parent->getComponentInParent<engine::Canvas>(true) : nullptr;
    engine::SceneObject* holder = canvas ? canvas->owner() : parent;

    engine::Handle<engine::SceneObject> bg = engine::SceneObject::create(std::string(kDimBackgroundName), holder);
    bg->setLocalScale({1, 1, 1});
    bg->setLocalPosition({0, 0, 0});
    if (canvas) bg->rect().size = canvas->size();
    auto* image = bg->addComponent<engine::Image>();
    image->color = backgroundColor;
    image->alphaMultiplier = 0;
    bg->setAsLastSibling();
    if (hideOnTouchOut) {
        auto* touch = bg->addComponent<TouchDownOneTime>();
        touch->image = image;
        // The touch action holds a handle instead of a bare pointer, so it does nothing once the
        // popup is gone.
        engine::Handle<Popup> self(this);
        touch->onTouchDown = [self] {
            if (Popup* p = self.get()) p->Close();
        };
    }
    s.dimBackground = bg;
    s.dimImage = image;
    fadeDim(backgroundColor.a, kDimFadeInSeconds);
}

void Popup::fadeDim(float alpha, float seconds) {
    engine::Image* image = state_->dimImage.get();
    if (!image) return;
    // Fades share the image as target. Without the kill, a fade-out still running would go on
    // writing the alpha against the fade-in.
    engine::Tweens::kill(image);
    engine::Handle<engine::Image> target(image);
    engine::Tweens::to([target] { return target ? target->alphaMultiplier : 0.0f; },
                       [target](float a) {
                           if (target) target->alphaMultiplier = a;
                       },
                       alpha, seconds)
        .setEase(engine::Ease::Linear)
        .setTarget(image)
        .setLink(image->owner());
}

void Popup::Close() { startClosing(); }

void Popup::Close(std::function<void()> onClosed) {
    // Tested before the callback is stored, so an ignored request cannot replace the one belonging
    // to the close under way; its own onClosed is dropped.
    if (state_->isClosing || !owner()->activeInHierarchy()) return;
    state_->closeCallback = std::move(onClosed);
    startClosing();
}

bool Popup::onBackPress() {
    startClosing();
    return BackPressHandler::BACK_PRESS_ENABLED;
}

void Popup::startClosing() {
    RunState& s = *state_;
    // A popup that is closed, or already closing, has nothing more to close.
    if (s.isClosing || !owner()->activeInHierarchy()) return;
    if (engine::Trace::enabled()) engine::Trace::line("popup close: " + className());
    s.isAnimating = true;
    s.isClosing = true;
    if (engine::Animator* a = animator()) {
        a->play(std::string(kStateClose));
        if (!hasPrivateBackground) fadeDim(0, kDimFadeOutSeconds);
        // Started after the close state and the fade, because PreClose goes out at once: a
        // listener that reopens the popup would otherwise have its open state and fade-in
        // overridden.
        startRoutine(closeRoutine(this, kAnimatedCloseSeconds, s.openCount));
    } else {
        closeWithoutAnimator();
    }
}

void Popup::closeWithoutAnimator() { startRoutine(closeRoutine(this, 0, state_->openCount)); }

void Popup::notify(PopupAction action) {
    if (state_->popupListener) {
        // Called through a copy, since the listener may replace popupListener while it runs and so
        // destroy the function being executed.
        auto listener = state_->popupListener;
        listener(action);
    }
    onPopupAction(action);
}

engine::Routine Popup::callbackPreOpen(Popup* self) {
    co_await engine::wait::nextFrame();
    self->state_->isAnimating = false;
    self->notify(PopupAction::PreOpen);
}

engine::Routine Popup::closeRoutine(Popup* self, double wait, std::uint64_t openCount) {
    RunState& s = *self->state_;
    // Each outside call may reopen the popup; the rest of this close is then abandoned.
    auto reopened = [&s, openCount] { return s.openCount != openCount; };

    self->notify(PopupAction::PreClose);
    if (reopened()) co_return;
    // No reopened check follows the wait, because an Open made during it stops this routine.
    co_await engine::wait::seconds(wait);

    // Both handles are reset before the callbacks run, so an Open made from one of them creates a
    // new background instead of fading the destroyed one.
    if (engine::SceneObject* bg = s.dimBackground.get()) engine::SceneObject::destroy(bg);
    s.dimBackground.reset();
    s.dimImage.reset();

    // Each callback is taken out before it runs, so one it sets again is kept for the next close.
    if (auto callback = std::exchange(s.closeCallback, nullptr)) {
        callback();
        if (reopened()) co_return;
    }
    if (auto listener = std::exchange(s.popupListener, nullptr)) {
        listener(PopupAction::Closed);
        if (reopened()) co_return;
    }
    if (auto onClosed = std::exchange(s.onClosedListener, nullptr)) {
        onClosed();
        if (reopened()) co_return;
    }
    self->onPopupAction(PopupAction::Closed);
    if (reopened()) co_return;

    // Cleared only after the last callback, so a Close called from one of them is ignored unless
    // the popup was reopened first.
    s.isClosing = false;
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->checkToTurnOffLocalRaycastBlocker(self->owner());
    s.isAnimating = false;
    // Must stay last, as it may destroy the object that owns the state used above.
    self->disablePopup();
}

void Popup::setOnClosedListener(std::function<void()> onClosed) { state_->onClosedListener = std::move(onClosed); }

void Popup::setPopupListener(std::function<void(PopupAction)> listener) { state_->popupListener = std::move(listener); }

void Popup::onEnable() { BackPressHandler::addListener(this); }

void Popup::onDisable() { BackPressHandler::removeListener(this); }

void Popup::disablePopup() {
    if (destroyOnHide) {
        engine::SceneObject::destroy(owner());
    } else {
        owner()->setActive(false);
    }
}

void Popup::onDestroy() {
    if (engine::SceneObject* bg = state_->dimBackground.get()) engine::SceneObject::destroy(bg);
}

}  // namespace Quorin
