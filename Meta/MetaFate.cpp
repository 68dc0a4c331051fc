/*
 * Sells a fate draw for fate cards. A press checks and charges the player, opens the popup and
 * hands it a claim callback, which leads back to this component and from there to the player. The
 * price label is redrawn on enabling, on card changes and at the end of a purchase.
 */
#include "Meta/MetaFate.h"

#include <string>

#include "Engine/Text.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/BattleConstants.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/PlayerMain.h"
#include "Popup/PopupFate.h"

namespace Quorin {

void MetaFate::onEnable() {
    EventListening::StartEventListener<OnIngameFateCardUpdatedEvent>(this);
    drawPrice();
}

void MetaFate::onDisable() { EventListening::StopEventListener<OnIngameFateCardUpdatedEvent>(this); }

void MetaFate::drawPrice() {
    if (!textPrice) return;
    const PlayerMain* player = PlayerMain::instance();
    // With no player the price takes the unaffordable colour.
    const bool held = player && player->currencyFateCard() >= kPrice;
    StringUtility::FormatStringInto(textPrice->text, kPriceFormat,
                                    held ? BattleConstants::kColorAffordable : BattleConstants::kColorUnaffordable, kPrice);
}

void MetaFate::onClickButtonBuy() {
    PlayerMain* player = PlayerMain::instance();
    CanvasGlobal* hub = CanvasGlobal::instance();
    GcBastovar* director = GcBastovar::instance();
    // Tested before anything is charged, so a missing player, hub or director costs no card.
    if (!player || !hub || !director) return;
    if (player->currencyFateCard() < kPrice) {
        hub->showToast(std::string(kNoFateCardText), kToastSeconds);
        return;
    }
    player->updateFateCard(-kPrice);
    PopupFate* popup = hub->showPopupFate();
    if (popup)
        popup->onClaimFate = [](const FateAsset& fate) {
            // The lambda captures nothing and looks the instance up when the claim arrives, so it
            // keeps no pointer to a component that may be gone by then.
            if (MetaFate* meta = MetaFate::instance()) meta->onClaimFate(fate);
        };
    // The equipment fates open their claim popup paused on its own, so that popup holds the
    // battle until it is done; no extra pause is needed here (one would never be let go).
    director->showPopupWithPausing(popup);
    drawPrice();
}

void MetaFate::onClaimFate(const FateAsset& fateAsset) {
    // A copy of its own, so claimedFate does not depend on how long the argument lives.
    claimedFate = std::make_shared<FateAsset>(fateAsset);
    if (PlayerMain* player = PlayerMain::instance()) player->addFate(fateAsset);
}

}  // namespace Quorin
