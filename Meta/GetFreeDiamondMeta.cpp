/*
 * Runs a button that pays diamonds for a rewarded ad, up to a daily limit. The count left is read
 * afresh on the first frame, on a click and when the ad pays, and showCount puts it on screen. A
 * click with none left only shows a toast and a zero count; otherwise the reward callback pays,
 * uses up one turn and then updates the diamond counter.
 */
#include "Meta/GetFreeDiamondMeta.h"

#include <string>

#include "Engine/PrefStore.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/UiResourceDiamond.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/CurrencyStore.h"
#include "Helper/TimedRewardManager.h"
#include "AssetData/PersistenceAsset.h"

namespace Quorin {

namespace {

std::int32_t leftToday() {
    return TimedRewardManager::getRewardSnapshot(TimedRewardId::DiamondLobbyFree, false).availableCount;
}

}  // namespace

void GetFreeDiamondMeta::onFirstFrame() {
    showCount(leftToday());
    if (engine::Text* t = textMenu.get()) t->text = NumberFormatter::formatNumber(PersistenceAsset::offers().freeDiamondAmount);
}

void GetFreeDiamondMeta::showCount(std::int32_t count) {
    if (engine::SceneObject* o = fxShine.get()) o->setActive(count > 0);
    if (engine::SceneObject* o = groupCount.get()) o->setActive(count > 0);
    if (engine::Text* t = textCountLeft.get()) t->text = StringUtility::FormatString(kCountFormat, count, PersistenceAsset::offers().freeDiamondsPerDay);
}

void GetFreeDiamondMeta::onClick() {
    if (leftToday() <= 0) {
        if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showToast(std::string(kComeBackText), kToastLifeTime);
        showCount(0);
        return;
    }
    // The callback can outlive the button, so it holds a handle and tests it before use; the
    // payment itself does not need the button.
    const engine::Handle<GetFreeDiamondMeta> self(this);
    // A free-ad ticket pays at once, inside the commit of the diamonds it buys.
    engine::PrefStore::Batch batch;
    AdHelper::showRewardedVideoValidated(std::string(kAdItemId), [self] {
        {
            // Groups the payment with the count it uses up, and ends before the display work
            // below. The return inside leaves the whole callback, so nothing is paid or animated.
            engine::PrefStore::Batch grant;
            // The day may have run out while the ad played (the clock set back).
            if (leftToday() <= 0) return;
            DiamondCurrency::update(PersistenceAsset::offers().freeDiamondAmount, true, false);
            TimedRewardManager::countToNextReward(TimedRewardId::DiamondLobbyFree, 1);
        }
        UiResourceDiamond* counter = UiResourceDiamond::instance();
        GetFreeDiamondMeta* button = self.get();
        // The animation needs the counter, its pool and the button's position to start from;
        // lacking one, the counters are refreshed directly. Both branches hand on the remove-ad
        // popup check.
        if (counter && counter->itemPooler && button)
            counter->tweenValueVisually(button->owner()->position(), nullptr,
                                        [] { AdHelper::checkForShowingPopupRemoveAd({}); });
        else {
            UiResourceDiamond::refreshAll();
            AdHelper::checkForShowingPopupRemoveAd({});
        }
        if (button) button->showCount(leftToday());
    });
}

}  // namespace Quorin
