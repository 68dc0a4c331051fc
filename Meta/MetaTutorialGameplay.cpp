/*
 * Asks for the one-time tutorial on the first frame; when that call returns false, a routine waits
 * kRemoveSeconds and then destroys the owner object.
 */
#include "Meta/MetaTutorialGameplay.h"

#include <string>

#include "Engine/SceneObject.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/CanvasLocal.h"
#include "Meta/TutorialGameplay.h"

namespace Quorin {

void MetaTutorialGameplay::onFirstFrame() {
    if (!CanvasGlobal::loadOneTimeTutorial(std::string(TutorialGameplay::kResourceName), 0,
                                           CanvasLocal::instanceTransform()))
        startRoutine(removeLater(this));
}

// Static, so the component is passed in and kept as a parameter across the wait.
engine::Routine MetaTutorialGameplay::removeLater(MetaTutorialGameplay* self) {
    co_await engine::wait::seconds(kRemoveSeconds);
    engine::SceneObject::destroy(self->owner());
}

}  // namespace Quorin
