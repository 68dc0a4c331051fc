/*
 * Writes the combined effect text into the label on the first frame, if one is set.
 */
#include "Popup/PopupTotalRitualEffect.h"

#include "Engine/Text.h"
#include "Helper/ResearchManager.h"

namespace Quorin {

void PopupTotalRitualEffect::onFirstFrame() {
    if (engine::Text* text = textEffect.get()) text->text = ResearchManager::getStringAllRitualEffect();
}

}  // namespace Quorin
