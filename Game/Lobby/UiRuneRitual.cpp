/*
 * Opens the spell research popup for ResearchType::Spell and the hero one for any other value.
 */
#include "Game/Lobby/UiRuneRitual.h"

#include "Framework/Ui/CanvasGlobal.h"

namespace Quorin {

void UiRuneRitual::onClick() {
    CanvasGlobal* hub = CanvasGlobal::instance();
    if (!hub) return;
    if (ritualType == ResearchType::Spell)
        hub->showPopupResearchSpell();
    else
        hub->showPopupResearchHero();
}

}  // namespace Quorin
