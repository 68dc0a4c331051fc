/*
 * Turns pointer events, the button's own flag and the canvas groups above it into one ButtonState,
 * shown as a tint on the target image. Handlers change pressed_ and then call refreshState, which
 * recomputes the state and calls applyState when it differs or when forced; while the button is
 * off it does nothing. The groups' answer is cached against CanvasGroup::changes(), so an enabled
 * button walks the tree again only after that count moves.
 */
#include "Engine/Button.h"

#include "Engine/CanvasGroup.h"
#include "Engine/Image.h"
#include "Engine/SceneObject.h"

namespace engine {

Color ButtonColors::of(ButtonState state) const {
    Color c = normal;
    if (state == ButtonState::Pressed) c = pressed;
    else if (state == ButtonState::Disabled) c = disabled;
    return c * multiplier;
}

bool Button::isInteractable() const { return interactable_ && groupsAllow(); }

bool Button::groupsAllow() const {
    if (!owner()) return true;
    // Switched off, it hears nothing of the groups: asked afresh.
    if (!isActiveAndEnabled()) return CanvasGroup::allowsInteraction(*owner());
    if (groupsSeen_ != CanvasGroup::changes()) {
        groupsAllow_ = CanvasGroup::allowsInteraction(*owner());
        groupsSeen_ = CanvasGroup::changes();
    }
    return groupsAllow_;
}

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    // Dropping the press here means that a button made interactable again before the pointer's up
    // shows Normal, not Pressed.
    if (!interactable) pressed_ = false;
    refreshState(false, false);
}

void Button::setColors(const ButtonColors& colors) {
    colors_ = colors;
    refreshState(true, true);
}

Image* Button::target() const {
    if (Image* i = targetImage.get()) return i;
    return getComponent<Image>();
}

ButtonState Button::computeState() const {
    if (!isInteractable()) return ButtonState::Disabled;
    return pressed_ ? ButtonState::Pressed : ButtonState::Normal;
}

void Button::refreshState(bool force, bool instant) {
    if (!isActiveAndEnabled()) return;
    const ButtonState next = computeState();
    if (!force && next == state_) return;
    state_ = next;
    applyState(state_, instant);
}

void Button::applyState(ButtonState state, bool /*instant*/) {
    if (Image* i = target()) i->setTint(colors_.of(state));
}

void Button::clearState() {
    if (Image* i = target()) i->setTint(Color::white());
}

void Button::onPointerDown(const PointerEvent&) {
    pressed_ = isInteractable();
    refreshState(false, false);
}

void Button::onPointerUp(const PointerEvent&) {
    pressed_ = false;
    refreshState(false, false);
}

void Button::onPointerClick(const PointerEvent&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.invoke();
}

void Button::onEnable() {
    // The groups' count starts at 1 and grows, so 0 does not match it and the groups are asked
    // afresh.
    groupsSeen_ = 0;
    refreshState(true, true);
}

void Button::onDisable() {
    pressed_ = false;
    state_ = ButtonState::Normal;
    // The white tint replaces the Normal colour while state_ says Normal, which is why onEnable
    // has to force its refresh.
    clearState();
}

void Button::onLateFrame() {
    if (groupsSeen_ != CanvasGroup::changes()) refreshState(false, false);
}

}  // namespace engine
