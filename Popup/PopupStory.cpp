/*
 * Shows the story pages one at a time, and the start button after the last. Each press on next
 * hides the page and lets a routine slide its picture to the page's anchor; the routine then
 * advances the index and opens the next page.
 */
#include "Popup/PopupStory.h"

#include <cmath>

#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Helper/GameSession.h"
#include "Popup/UiStory.h"

namespace Quorin {

void PopupStory::onCreate() {
    Popup::onCreate();
    if (engine::SceneObject* start = buttonStart.get()) start->setActive(false);
    if (UiStory* first = page(storyIndex_)) first->show();
}

UiStory* PopupStory::page(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(listUiStory.size())) return nullptr;
    return listUiStory[static_cast<std::size_t>(index)].get();
}

void PopupStory::onClickButtonNextStory() {
    UiStory* current = page(storyIndex_);
    // A press during a slide is ignored, otherwise two routines would each advance the index and
    // skip a page.
    if (!current || moving_) return;
    moving_ = true;
    current->hide();
    if (engine::SceneObject* picture = current->image.get())
        if (engine::SceneObject* strip = container.get()) picture->setParent(strip, true);
    startRoutine(movePicture(this, engine::Handle<UiStory>(current)));
}

engine::Routine PopupStory::movePicture(PopupStory* self, engine::Handle<UiStory> page) {
    co_await engine::wait::seconds(kMoveDelay);
    // Straight up or down at a steady speed, game time; the picture may go with the popup.
    for (;;) {
        UiStory* p = page.get();
        engine::SceneObject* picture = p ? p->image.get() : nullptr;
        const engine::SceneObject* anchor = p ? p->anchorPoint.get() : nullptr;
        if (!picture || !anchor) break;
        const engine::Vector3 at = picture->position();
        const float targetY = anchor->position().y;
        const float step = kMoveSpeed * engine::Time::deltaTime();
        // When the rest is no longer than a step, the picture lands exactly: 3 left with a step of
        // 5 would otherwise overshoot and swing back.
        if (std::abs(targetY - at.y) <= step) {
            picture->setPosition({at.x, targetY, at.z});
            picture->setSiblingIndex(p->owner()->siblingIndex());
            break;
        }
        picture->setPosition({at.x, at.y + (targetY > at.y ? step : -step), at.z});
        co_await engine::wait::nextFrame();
    }
    self->moving_ = false;
    ++self->storyIndex_;
    // Past the last page page() returns null, which brings up the start button and makes further
    // presses on next do nothing.
    if (UiStory* next = self->page(self->storyIndex_))
        next->show();
    else if (engine::SceneObject* start = self->buttonStart.get())
        start->setActive(true);
}

void PopupStory::onClickButtonStart() {
    // A second press while closing must not enter the stage again.
    if (isClosing()) return;
    Close();
    GameSession::checkToEnterGameStage(0);
}

}  // namespace Quorin
