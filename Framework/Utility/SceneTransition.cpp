/*
 * Hides a scene load behind an overlay faded by a routine, or loads directly when that routine
 * cannot be started. Both paths call onSwitch before requesting the load. The overlay is held by
 * handle and tested at each use, since it may disappear while the routine waits.
 */
#include "Framework/Utility/SceneTransition.h"

#include <algorithm>

#include "Engine/CanvasGroup.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/InitScript.h"

namespace Quorin {

void SceneTransition::performSceneTransition(const std::string& scene, float fadeInDuration, float stayDuration,
                                             float fadeOutDuration, std::function<void()> onSwitch) {
    InitScript* runner = InitScript::instance();
    // onSwitch is copied, not moved, because the fallback below still needs it when the start
    // fails.
    if (runner && runner->startRoutine(transition(scene, fadeInDuration, stayDuration, fadeOutDuration, onSwitch)))
        return;
    // Nothing to run the fades on: the scene change itself must not be lost.
    if (onSwitch) onSwitch();
    engine::SceneManager::load(scene);
}

void SceneTransition::setOpacity(const engine::Handle<engine::CanvasGroup>& group, float opacity) {
    if (group) group->alpha = std::clamp(opacity, 0.0f, 1.0f);
}

// Strings and callbacks are taken by value: the routine runs on after its caller has returned,
// when references could dangle.
engine::Routine SceneTransition::transition(std::string scene, float fadeInDuration, float stayDuration,
                                            float fadeOutDuration, std::function<void()> onSwitch) {
    engine::Handle<engine::CanvasGroup> group;
    if (CanvasGlobal* hub = CanvasGlobal::instance()) group = hub->groupSceneTransition;
    if (group) {
        group->alpha = 0;
        group->owner()->setAsLastSibling();
        group->owner()->setActive(true);
    }
    float timer = 0;
    // A duration of 0 never enters the loop, which also avoids dividing by it.
    while (timer < fadeInDuration) {
        timer += engine::Time::deltaTime();
        setOpacity(group, timer / fadeInDuration);
        co_await engine::wait::nextFrame();
    }
    setOpacity(group, 1);
    if (onSwitch) onSwitch();
    engine::SceneManager::load(scene);

    co_await engine::wait::seconds(stayDuration);

    timer = fadeOutDuration;
    while (timer > 0) {
        timer -= engine::Time::deltaTime();
        // The last pass can take timer below 0; setOpacity clamps that to 0.
        setOpacity(group, timer / fadeOutDuration);
        co_await engine::wait::nextFrame();
    }
    if (group) group->owner()->setActive(false);
}

}  // namespace Quorin
