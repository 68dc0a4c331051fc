#pragma once

#include <functional>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace Quorin {

class TouchDownOneTime;

// One step of a tutorial overlay: a panel with a hint, inactive until its turn.
class TutorialItem : public engine::Component {
public:
    // Real seconds before the step shows (before the fade-in).
    float delay = 0;
    engine::Handle<engine::CanvasGroup> canvasGroup;  // the panel's fading group
    engine::Handle<engine::Button> buttonSkip;        // ends the whole tutorial; may be none
    // Once shown, the touch catcher lets touches through to the game; a derived tutorial moves on
    // (checkToShowNextTut) when it sees the shown action done.
    bool pauseSerie = false;
    // Disappears at once, and the next step follows with no delay and no fade.
    bool instantFadeOut = false;
};

// The root of a tutorial overlay made from a template: a full-screen touch catcher and its steps,
// shown one at a time. Each touch leaves the step on screen; the last one, or a skip button, ends
// the tutorial.
//
// Timings:
//   - a step shows after its delay in real time, then fades in over 0.3 s, also in real time, so
//     steps come while the game stands still (time scale 0); a later step waits 0.3 s more for
//     the previous one's fade-out, unless that one left at once (instantFadeOut): then it shows
//     with no delay and no fade
//   - touches are ignored until strictly more than 0.7 s of game time after the start, and while
//     a step is scheduled or fading in
//   - leaving a step fades it out over 0.3 s real time (at once with instantFadeOut)
//   - the end (last touch or skip) waits 0.5 s of game time, destroys the overlay, then calls
//     onEndedOrSkipped; later touches and skips change nothing
// The overlay raises IngameTutorialEvent(Open) when it starts.
class TutorialDirector : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kTouchGuardSeconds = 0.7f;
    static constexpr float kEndSeconds = 0.5f;

    // Authored.
    engine::Handle<TouchDownOneTime> touchReceiver;
    std::vector<engine::Handle<TutorialItem>> tutorialItems;

    // Set by CanvasGlobal::loadOneTimeTutorial.
    std::function<void()> onTutEndedOrSkipped;
    // Runs with the index of each step the player leaves by touch.
    std::function<void(int)> onCompleteAStep;

    int currentStep = 0;
    bool isShowingStep = false;
    float startTime = 0;  // game time of the start

    // The touch handler; a derived tutorial calls it to move a paused series on.
    virtual void checkToShowNextTut();
    // Ends the tutorial now (a skip button).
    void skipTut();

    // The end has begun.
    bool isEnding() const { return isEnding_; }

protected:
    void onCreate() override { initTut(); }

    virtual void onEndedOrSkipped();
    // Step `index` starts to disappear.
    virtual void onHideTut(int /*index*/) {}
    // Step `index` starts to fade in.
    virtual void onTutAppear(int /*index*/) {}
    // Starts the overlay; runs when its object is created.
    virtual void initTut();
    // Step `index` is scheduled.
    virtual void onShowTut(int /*index*/) {}

private:
    TutorialItem* item(int index) const;
    void showTut(int index, float delay, float duration);
    void hideTut(int index);
    void showNextTut();
    void startEnd();
    static engine::Routine endTut(TutorialDirector* self);

    bool isEnding_ = false;
};

}  // namespace Quorin
