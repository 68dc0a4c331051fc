/*
 * Draws one ritual's progress and lock from ResearchManager and opens its popup on a tap. refresh
 * reads everything anew, so a purchase in any ritual simply runs it again.
 */
#include "Game/Lobby/UiSoulRitual.h"

#include "Engine/SceneObject.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/SliderText.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/ResearchManager.h"

namespace Quorin {

void UiSoulRitual::refresh() {
    const SoulRitualInfo* info = ResearchManager::getSoulRitualInfo(soulRitualType);
    if (!info) return;
    // The highest unlocked id serves as the bought count, so ids are taken to run from 1 without
    // gaps.
    const std::int32_t bought = ResearchManager::getSoulRitualMaxUnlockedId(soulRitualType);
    if (SliderText* slider = sliderProgress.get()) {
        slider->setText(StringUtility::FormatString(kProgressFormat, bought, info->itemCount));
        slider->setValue(info->itemCount > 0 ? static_cast<float>(bought) / static_cast<float>(info->itemCount) : 0);
    }
    if (engine::SceneObject* marker = markerLocked.get())
        marker->setActive(!ResearchManager::isSoulRitualUnlocked(soulRitualType));
}

void UiSoulRitual::OnEvent(OnSoulRitualItemPurchased) { refresh(); }

void UiSoulRitual::onClick() {
    // Asked again here because the marker is only a display and may be unset.
    if (!ResearchManager::isSoulRitualUnlocked(soulRitualType)) return;
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupSoulRitual(soulRitualType);
}

}  // namespace Quorin
