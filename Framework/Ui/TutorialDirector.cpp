/*
 * Drives the steps as a small state machine over currentStep, isShowingStep and isEnding_. initTut
 * wires the touches and skip buttons and shows step 0; a touch reaches checkToShowNextTut, which
 * hides the current step and either shows the next or starts the end. The appearance, fade-in and
 * fade-out of a step are tweens keyed by its object, and isShowingStep closes the touch path until
 * the fade-in completes.
 */
#include "Framework/Ui/TutorialDirector.h"

#include "Engine/Button.h"
#include "Engine/CanvasGroup.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "Framework/Ui/TouchDownOneTime.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

TutorialItem* TutorialDirector::item(int index) const {
    if (index < 0 || index >= static_cast<int>(tutorialItems.size())) return nullptr;
    return tutorialItems[static_cast<std::size_t>(index)].get();
}

void TutorialDirector::initTut() {
    startTime = engine::Time::time();
    engine::Handle<TutorialDirector> self(this);
    if (TouchDownOneTime* receiver = touchReceiver.get()) {
        receiver->onTouchDown = [self] {
            if (TutorialDirector* d = self.get()) d->checkToShowNextTut();
        };
    }
    if (TutorialItem* first = item(0)) showTut(0, first->delay, kFadeSeconds);
    for (const auto& step : tutorialItems) {
        if (!step || !step->buttonSkip) continue;
        step->buttonSkip->onClick.add([self] {
            if (TutorialDirector* d = self.get()) d->skipTut();
        });
    }
    EventBus::TriggerEvent(IngameTutorialEvent(TutorialAction::Open));
}

void TutorialDirector::showTut(int index, float delay, float duration) {
    onShowTut(index);
    isShowingStep = true;
    TutorialItem* step = item(index);
    if (!step) return;
    engine::Handle<TutorialDirector> self(this);
    engine::Handle<TutorialItem> target(step);
    // Keyed by the step's object, so hideTut cancels a pending appearance; linked to the overlay,
    // so its removal cancels it too.
    engine::Tweens::delayedCall(
        delay,
        [self, target, index, duration] {
            TutorialDirector* d = self.get();
            TutorialItem* s = target.get();
            if (!d || !s) return;
            s->owner()->setActive(true);
            engine::Handle<engine::CanvasGroup> group = s->canvasGroup;
            // The tween starts from the group's present alpha, so without this a panel authored
            // opaque would show at full strength with no fade.
            if (group) group->alpha = 0;
            engine::Tweens::to([group] { return group ? group->alpha : 1.0f; },
                               [group](float a) {
                                   if (group) group->alpha = a;
                               },
                               1.0f, duration)
                .setIgnoreTimeScale()
                .setTarget(s->owner())
                .setLink(d->owner())
                .onComplete([self, target] {
                    TutorialDirector* d2 = self.get();
                    TutorialItem* s2 = target.get();
                    if (!d2 || !s2) return;
                    if (TouchDownOneTime* receiver = d2->touchReceiver.get()) receiver->setInteractable(!s2->pauseSerie);
                    d2->isShowingStep = false;
                });
            d->onTutAppear(index);
        },
        true)
        .setTarget(step->owner())
        .setLink(owner());
}

void TutorialDirector::hideTut(int index) {
    if (TutorialItem* step = item(index)) {
        engine::SceneObject* panel = step->owner();
        // Cancels a pending appearance or a running fade-in, which would otherwise reactivate the
        // panel or pull its alpha back up. It must precede the new tween, which uses the same key
        // and would be killed with it.
        engine::Tweens::kill(panel);
        engine::Handle<engine::CanvasGroup> group = step->canvasGroup;
        // The panel stays active while it fades, so it has to stop taking touches now.
        if (group) group->blocksTouches = false;
        engine::Handle<engine::SceneObject> panelHandle(panel);
        engine::Tweens::to([group] { return group ? group->alpha : 0.0f; },
                           [group](float a) {
                               if (group) group->alpha = a;
                           },
                           0.0f, step->instantFadeOut ? 0.0f : kFadeSeconds)
            .setIgnoreTimeScale()
            .setTarget(panel)
            .setLink(owner())
            .onComplete([panelHandle] {
                if (panelHandle) panelHandle->setActive(false);
            });
    }
    onHideTut(index);
}

void TutorialDirector::checkToShowNextTut() {
    if (isEnding_) return;
    if (engine::Time::time() - startTime <= kTouchGuardSeconds || isShowingStep) return;
    isShowingStep = true;
    hideTut(currentStep);
    if (onCompleteAStep) onCompleteAStep(currentStep);
    // With 3 steps, leaving index 2 ends the tutorial. The cast to int matters for an empty list:
    // an unsigned size() - 1 would wrap to a huge number, whereas here 0 >= -1 ends at once.
    if (currentStep >= static_cast<int>(tutorialItems.size()) - 1) {
        startEnd();
        return;
    }
    // A step with pauseSerie left the catcher switched off; it is turned on again here for the
    // steps that follow.
    if (TouchDownOneTime* receiver = touchReceiver.get()) receiver->setInteractable(true);
    showNextTut();
}

void TutorialDirector::showNextTut() {
    TutorialItem* previous = item(currentStep);
    ++currentStep;
    if (previous && previous->instantFadeOut) {
        showTut(currentStep, 0, 0);
    } else {
        TutorialItem* next = item(currentStep);
        // After a normal fade-out, a next step with delay 0.5 appears at 0.8 s and is fully
        // visible at 1.1 s.
        showTut(currentStep, (next ? next->delay : 0) + kFadeSeconds, kFadeSeconds);
    }
}

void TutorialDirector::skipTut() {
    if (isEnding_) return;
    hideTut(currentStep);
    startEnd();
}

void TutorialDirector::startEnd() {
    isEnding_ = true;
    startRoutine(endTut(this));
}

engine::Routine TutorialDirector::endTut(TutorialDirector* self) {
    // Longer than the 0.3 s fade, so at normal time scale the last step has faded before the
    // overlay is destroyed.
    co_await engine::wait::seconds(kEndSeconds);
    engine::SceneObject::destroy(self->owner());
    self->onEndedOrSkipped();
}

void TutorialDirector::onEndedOrSkipped() {
    if (onTutEndedOrSkipped) {
        // Called through a copy, so replacing onTutEndedOrSkipped from inside the action does not
        // destroy the function being run.
        auto action = onTutEndedOrSkipped;
        action();
    }
}

}  // namespace Quorin
