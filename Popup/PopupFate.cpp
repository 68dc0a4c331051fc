/*
 * Runs the fate draw: setUp fills the pool and spins, the end of the animation reveals the text,
 * and confirm hands the result over. A finished ad runs setUp again, which replaces the earlier
 * result.
 */
#include "Popup/PopupFate.h"

#include <string>

#include "Engine/Button.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Utility/ComponentExtensions.h"
#include "Helper/IngameResourceHolder.h"
#include "Helper/FateCatalog.h"

namespace Quorin {

void PopupFate::setUp() {
    if (buttonRefreshAd) buttonRefreshAd->setInteractable(!isAdRefreshUsed);
    // setUp can run twice; without this each fate would be listed again on the re-spin.
    listRatedAsset.clear();
    if (const IngameResourceHolder* holder = IngameResourceHolder::instance())
        for (const auto& asset : holder->listFateAsset)
            if (asset) listRatedAsset.Add(asset, FateCatalog::getFateRateByGrade(asset->grade));
    // With no fate to give nothing could ever be confirmed.
    if (!spinner.spin(listRatedAsset)) Close();
}

void PopupFate::onTweenAnimationComplete() {
    const auto fate = spinner.resultAs<FateAsset>();
    spinner.reveal(fate ? FateCatalog::getStringFateEffect(*fate) : std::string());
}

void PopupFate::onClickButtonConfirm() {
    if (!spinner.canConfirm() || isClosing()) return;
    // Read before Close; a null result closes the popup without calling onClaimFate.
    const auto fate = spinner.resultAs<FateAsset>();
    Close();
    if (fate && onClaimFate) onClaimFate(*fate);
}

void PopupFate::onClickButtonRefreshAd() {
    if (isAdRefreshUsed) return;
    engine::Handle<PopupFate> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdItemId), [self] {
        // The re-spin waits for this check to finish and then another 0.3 seconds; self is tested
        // after each wait because the popup may be gone by then.
        AdHelper::checkForShowingPopupRemoveAd([self] {
            if (!self) return;
            ComponentExtensions::invokeDelayed(*self, kRespinDelaySeconds, [self] {
                if (!self) return;
                self->isAdRefreshUsed = true;
                self->setUp();
            });
        });
    }, {});
}

}  // namespace Quorin
