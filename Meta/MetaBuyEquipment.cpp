/*
 * Sells random equipment for run coins and keeps the price label in step with the purse. A
 * purchase pays, opens the claim popup under a pause and then raises the price; coin events redraw
 * the label only when affordability flips.
 */
#include "Meta/MetaBuyEquipment.h"

#include <string>
#include <utility>

#include "Engine/Text.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/BattleConstants.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/PlayerMain.h"
#include "Popup/PopupClaimEquipment.h"
#include "Popup/PopupListEquipment.h"

namespace Quorin {

// Without a player nothing is affordable.
bool MetaBuyEquipment::canAfford() const {
    const PlayerMain* player = PlayerMain::instance();
    return player && player->currencyCoinInt() >= price;
}

void MetaBuyEquipment::updatePrice() {
    // The price depends on the count alone: after two purchases it is 50 + 10 * 2 = 70.
    price = kFirstPrice + kPriceStep * purchaseCount;
    isAffordable = canAfford();
    drawPrice();
}

void MetaBuyEquipment::drawPrice() {
    if (!textPrice) return;
    StringUtility::FormatStringInto(
        textPrice->text, kPriceFormat,
        isAffordable ? BattleConstants::kColorAffordable : BattleConstants::kColorUnaffordable, price);
}

void MetaBuyEquipment::OnEvent(OnIngameCoinUpdatedEvent) {
    const bool affordable = canAfford();
    if (affordable == isAffordable) return;
    isAffordable = affordable;
    drawPrice();
}

void MetaBuyEquipment::onClickButtonBuy() {
    PlayerMain* player = PlayerMain::instance();
    CanvasGlobal* hub = CanvasGlobal::instance();
    GcBastovar* director = GcBastovar::instance();
    if (!player || !hub || !director) return;
    if (player->currencyCoinInt() < price) {
        hub->showToast(std::string(kNotEnoughCoinsText), kToastSeconds);
        return;
    }
    // Raising the count leaves price untouched until updatePrice() below, so the amount charged is
    // the one that was checked.
    ++purchaseCount;
    player->updateCoin(static_cast<float>(-price), false);
    director->showPopupWithPausing(hub->showPopupClaimEquipment(nullptr));
    updatePrice();
}

void MetaBuyEquipment::onClickButtonInventory() {
    CanvasGlobal* hub = CanvasGlobal::instance();
    GcBastovar* director = GcBastovar::instance();
    if (hub && director) director->showPopupWithPausing(hub->showPopupListEquipment());
}

// Takes over the caller's share of the asset and passes it on to the player; without a player it
// is dropped.
void MetaBuyEquipment::onClaimEquipment(std::shared_ptr<EquipmentAsset> equipmentAsset) {
    if (PlayerMain* player = PlayerMain::instance()) player->addNewEquipment(std::move(equipmentAsset));
}

}  // namespace Quorin
