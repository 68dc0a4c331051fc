/*
 * Gates the dungeon popup on stage progress, answering a locked tap with a toast; the button
 * itself comes from the shared entrance builder.
 */
#include "Meta/UiButtonSelectDungeon.h"

#include <string>

#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Helper/StageProgress.h"
#include "Meta/WorldEntranceButton.h"

namespace Quorin {

bool UiButtonSelectDungeon::canOpen() {
    // A reached index of 2 is refused with a toast naming stage 3, and 3 opens; without a hub the
    // refusal is silent.
    if (StageProgress::reachedIndex() >= kUnlockReachedIndex) return true;
    if (CanvasGlobal* hub = CanvasGlobal::instance())
        hub->showToast(std::string(kLockedLead) + NumberFormatter::getStringNumberHighlighted(kUnlockReachedIndex) +
                           std::string(kLockedTail),
                       kToastSeconds);
    return false;
}

engine::SceneObject* UiButtonSelectDungeon::create(engine::SceneObject& parent) {
    return WorldEntranceButton::create<UiButtonSelectDungeon>(parent, "ButtonSelectDungeon", "Dungeons");
}

}  // namespace Quorin
