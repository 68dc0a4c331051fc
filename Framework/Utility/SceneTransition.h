#pragma once

#include <functional>
#include <string>

#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace engine {
class CanvasGroup;
}

namespace Quorin {

// Scene changes under the popup hub's full-screen overlay (CanvasGlobal::groupSceneTransition).
// The routine runs on the initializer, so it outlives the scene it replaces:
//   fade in   the overlay goes on top, active, its opacity timer / fadeIn frame by frame
//   switch    opacity 1, onSwitch, the scene is loaded (at the end of that frame)
//   stay      stayDuration seconds
//   fade out  opacity timer / fadeOut down to 0, then the overlay is deactivated
// All on game time. A duration of 0 skips its fade, so fadeIn 0 switches in the first frame.
// Two transitions at once share the overlay. Without a hub the scene still changes, with no
// overlay; without an initializer onSwitch runs and the scene loads at once.
class SceneTransition {
public:
    static void performSceneTransition(const std::string& scene, float fadeInDuration, float stayDuration,
                                       float fadeOutDuration, std::function<void()> onSwitch = {});

private:
    static engine::Routine transition(std::string scene, float fadeInDuration, float stayDuration,
                                      float fadeOutDuration, std::function<void()> onSwitch);
    static void setOpacity(const engine::Handle<engine::CanvasGroup>& group, float opacity);
};

}  // namespace Quorin
