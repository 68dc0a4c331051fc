/*
 * Fills the guide text and runs the watch button's chain: ad, boost action, ad-free offer, close.
 */
#include "Popup/PopupGameSpeedBoost.h"

#include <string>

#include "Framework/Ad/AdHelper.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/GameSession.h"

namespace Quorin {

void PopupGameSpeedBoost::onFirstFrame() {
    if (textGuide) textGuide->text = StringUtility::FormatString(textGuide->text, GameSession::speedBoostPermanentCount);
}

void PopupGameSpeedBoost::onClickButtonWatch() {
    engine::Handle<PopupGameSpeedBoost> self(this);
    // The popup may be gone when either callback arrives, so both test the handle; the boost
    // action is skipped when it is.
    AdHelper::showRewardedVideoValidated(std::string(kAdItemId), [self] {
        if (!self) return;
        if (self->onWatchAdCallback) self->onWatchAdCallback();
        AdHelper::checkForShowingPopupRemoveAd([self] {
            if (self) self->Close();
        });
    });
}

}  // namespace Quorin
