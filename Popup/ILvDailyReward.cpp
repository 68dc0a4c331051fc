/*
 * Writes a day's texts and switches its three markers, all through one private method so that no
 * marker is left over from an earlier state.
 */
#include "Popup/ILvDailyReward.h"

#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

void ILvDailyReward::setData(int day, int amount) {
    if (engine::Text* text = textDay.get()) text->text = StringUtility::FormatString(kDayFormat, day);
    if (engine::Text* text = textAmount.get()) text->text = NumberFormatter::shortenAmount10K(amount);
}

// Sets all three markers on each call; the callers below each pass exactly one true.
void ILvDailyReward::show(bool locked, bool ready, bool claimed) {
    if (engine::SceneObject* o = markerLocked.get()) o->setActive(locked);
    if (engine::SceneObject* o = decorReadyClaim.get()) o->setActive(ready);
    if (engine::SceneObject* o = markerClaimed.get()) o->setActive(claimed);
}

void ILvDailyReward::setUnclaimed() { show(true, false, false); }
void ILvDailyReward::setReadyClaim() { show(false, true, false); }
void ILvDailyReward::setClaimed() { show(false, false, true); }

}  // namespace Quorin
