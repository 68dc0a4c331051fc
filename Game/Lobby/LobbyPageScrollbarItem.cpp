/*
 * Places, sizes and animates one bar button, and routes its taps either to the page change or to
 * the locked guide. Widths and slots come from the live LobbyMainPanel, so the panel must have
 * computed its button width before init runs. focus() sets both look and position, whereas
 * unfocus() changes only the look and leaves the move to reAlignOnMainPageChanged. Position, scale
 * and label colour run as separate tweens with separate targets, so restarting one does not stop
 * the others.
 */
#include "Game/Lobby/LobbyPageScrollbarItem.h"

#include "Engine/Tweens.h"
#include "Framework/Utility/ComponentExtensions.h"
#include "Game/Lobby/LobbyMainPanel.h"

namespace Quorin {

using engine::Handle;
using engine::SceneObject;
using engine::Tweens;

bool LobbyPageScrollbarItem::extended() {
    const LobbyMainPanel* panel = LobbyMainPanel::instance();
    return panel && panel->extendScrollbarMainPage;
}

float LobbyPageScrollbarItem::buttonWidth() {
    const LobbyMainPanel* panel = LobbyMainPanel::instance();
    return panel ? panel->pageButtonWidth() : 0.0f;
}

// Slots count from the bar's left edge. At width 216, slot 2.5 gives 540 - 540 = 0, the centre,
// and slot 0.5 gives -432.
float LobbyPageScrollbarItem::slotX(float slot) { return buttonWidth() * slot - LobbyMainPanel::DESIGN_WIDTH / 2; }

void LobbyPageScrollbarItem::init(int index, std::function<bool(int)> unlockedChecker,
                                  std::function<void(int)> guideWhileLocked) {
    pageIndex = index;
    pageUnlockedChecker = std::move(unlockedChecker);
    callbackGuideWhileLocked = std::move(guideWhileLocked);
    // The icon shows the lock state at this moment, so the index and the checker must be stored
    // first. Taps ask the checker again.
    if (SceneObject* lock = iconLocked.get()) lock->setActive(isLocked());
    unfocus();
    const Handle<LobbyPageScrollbarItem> self(this);
    // Placement waits for the delayed call because the panel picks its first page only after
    // initialising the items. The zero duration also ends a slide that focus() started in between.
    ComponentExtensions::invokeDelayed(*this, 0, [self] {
        const LobbyMainPanel* panel = LobbyMainPanel::instance();
        if (!self || !panel) return;
        const int main = panel->currentPageIndex();
        const int index = self->pageIndex;
        // A plain bar keeps each button at the middle of its own slot. On an extended bar with
        // page 2 current, item 1 sits at 1.5, item 2 at 3 across two slots, and item 3 at 4.5.
        const float slot = !extended() ? index + 0.5f : main == index ? index + 1.0f : main < index ? index + 1.5f : index + 0.5f;
        self->moveTo(slot, 0);
    });
}

void LobbyPageScrollbarItem::AddButtonClick(std::function<void(int)> onClick) {
    engine::Button* button = buttonClick.get();
    if (!button) return;
    const Handle<LobbyPageScrollbarItem> self(this);
    // Each call adds another listener, so a second call would make one tap run both callbacks.
    button->onClick.add([self, onClick] {
        if (!self) return;
        // An item without a checker counts as unlocked.
        if (self->isLocked()) {
            if (self->callbackGuideWhileLocked) self->callbackGuideWhileLocked(self->pageIndex);
        } else if (onClick) {
            onClick(self->pageIndex);
        }
    });
}

void LobbyPageScrollbarItem::setWidth(float width) { owner()->rect().size.x = width; }

void LobbyPageScrollbarItem::moveTo(float slot, float duration) {
    const float x = slotX(slot);
    // Must come before both branches: a slide still running would pull the button away from the
    // position set at once below.
    Tweens::kill(this);
    if (duration <= 0) {
        owner()->setAnchoredPosition({x, owner()->anchoredPosition().y});
        return;
    }
    const Handle<SceneObject> o(owner());
    // The y is read afresh at each step, so the slide changes x alone.
    Tweens::to([o] { return o ? o->anchoredPosition().x : 0.0f; },
               [o](float v) {
                   if (o) o->setAnchoredPosition({v, o->anchoredPosition().y});
               },
               x, duration)
        .setTarget(this)
        .setLink(owner());
}

namespace {

void tweenScale(const Handle<SceneObject>& target, float to) {
    SceneObject* o = target.get();
    if (!o) return;
    // Scale tweens are keyed by the scaled object, so a quick focus and unfocus replaces the
    // running tween instead of having two fight over the scale.
    Tweens::kill(o);
    Tweens::to([target] { return target ? target->localScale() : engine::Vector3{1, 1, 1}; },
               [target](engine::Vector3 v) {
                   if (target) target->setLocalScale(v);
               },
               engine::Vector3{to, to, 1}, LobbyPageScrollbarItem::kTweenSeconds)
        .setTarget(o)
        .setLink(o);
}

void tweenColor(const Handle<engine::Text>& label, engine::Color to) {
    engine::Text* text = label.get();
    if (!text) return;
    Tweens::kill(text);
    Tweens::to([label] { return label ? label->color : engine::Color::white(); },
               [label](engine::Color c) {
                   if (label) label->color = c;
               },
               to, LobbyPageScrollbarItem::kTweenSeconds)
        .setTarget(text)
        .setLink(text->owner());
}

}  // namespace

void LobbyPageScrollbarItem::unfocus() {
    // The width jumps at once, while scale and colour ease over kTweenSeconds.
    setWidth(buttonWidth());
    if (engine::Animator* a = animator.get()) a->setBool(kFocusFlag, false);
    if (SceneObject* glow = fx.get()) glow->setActive(false);
    tweenScale(scaler, 1);
    tweenColor(textPageLabel, kUnfocusedLabelColor);
}

void LobbyPageScrollbarItem::focus() {
    if (extended()) {
        setWidth(2 * buttonWidth());
        // The centre of a button covering slots pageIndex to pageIndex + 2; page 2 gets slot 3,
        // which is x 0 at width 180.
        moveTo(pageIndex + 1.0f, kTweenSeconds);
    } else {
        setWidth(buttonWidth());
        moveTo(pageIndex + 0.5f, kTweenSeconds);
    }
    if (engine::Animator* a = animator.get()) a->setBool(kFocusFlag, true);
    if (SceneObject* glow = fx.get()) glow->setActive(true);
    tweenScale(scaler, kFocusScale);
    tweenColor(textPageLabel, focusLabelColor);
}

void LobbyPageScrollbarItem::reAlignOnMainPageChanged(int mainPage) {
    // On a plain bar a button's slot does not depend on the current page.
    if (!extended()) return;
    moveTo(mainPage < pageIndex ? pageIndex + 1.5f : pageIndex + 0.5f, kTweenSeconds);
}

}  // namespace Quorin
