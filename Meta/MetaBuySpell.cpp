/*
 * Sells spell choices for run coins and mirrors the player's spells in the HUD slots. A purchase
 * pays and opens the upgrade popup; the pick then goes to the player and sets the next price.
 * Spell events, not the pick itself, change the slots.
 */
#include "Meta/MetaBuySpell.h"

#include <string>

#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/BattleConstants.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/PlayerMain.h"
#include "Helper/SpellCatalog.h"
#include "Popup/PopupUpgradeSkill.h"

namespace Quorin {

void MetaBuySpell::onEnable() {
    EventListening::StartEventListener<OnIngameCoinUpdatedEvent>(this);
    EventListening::StartEventListener<OnSpellUpdatedEvent>(this);
}

void MetaBuySpell::onDisable() {
    EventListening::StopEventListener<OnIngameCoinUpdatedEvent>(this);
    EventListening::StopEventListener<OnSpellUpdatedEvent>(this);
}

void MetaBuySpell::onFirstFrame() {
    // The popup learns the number of slots from the HUD; an empty list leaves its value alone.
    if (!listItem.empty()) PopupUpgradeSkill::spellSlots = listItem.size();
    onSpellUpgraded();
}

int MetaBuySpell::coins() {
    // With no player the purse counts as 0, so the price shows as unaffordable.
    const PlayerMain* player = PlayerMain::instance();
    return player ? player->currencyCoinInt() : 0;
}

void MetaBuySpell::onClickButtonBuy() {
    PlayerMain* player = PlayerMain::instance();
    GcBastovar* director = GcBastovar::instance();
    CanvasGlobal* hub = CanvasGlobal::instance();
    // Only a running battle sells choices (not under a pause or after the result).
    if (!player || !director || !hub || director->isBusy()) return;
    if (player->currencyCoinInt() < price_) {
        hub->showToast(std::string(kNotEnoughCoinsText), kToastSeconds);
        return;
    }
    // Only the count changes here. The price follows in onSpellUpgraded() after the pick, so until
    // then price_ still holds the amount just paid.
    ++purchaseCount_;
    player->updateCoin(static_cast<float>(-price_), false);
    PopupUpgradeSkill* popup = hub->showPopupUpgradeSkill({});
    popup->onPicked = [](const SpellUpgradeAsset& asset) {
        // Looked up when the pick is made, so the callback does not depend on this object still
        // being there.
        if (MetaBuySpell* meta = instance()) {
            meta->onSelectUpgrade(asset);
            meta->onSpellUpgraded();
        }
    };
    director->showPopupWithPausing(popup);
}

void MetaBuySpell::onSelectUpgrade(const SpellUpgradeAsset& upgradeAsset) {
    if (PlayerMain* player = PlayerMain::instance()) player->upgradeSpell(upgradeAsset);
}

void MetaBuySpell::onSpellUpgraded() {
    // After three purchases the next one costs 10 + 5 * 3 = 25.
    price_ = kFirstPrice + kPriceStep * purchaseCount_;
    isAffordable_ = coins() >= price_;
    drawPrice();
}

void MetaBuySpell::OnEvent(OnIngameCoinUpdatedEvent) {
    const bool affordable = coins() >= price_;
    // Coins change often; the label is rewritten only when the answer flips.
    if (affordable == isAffordable_) return;
    isAffordable_ = affordable;
    drawPrice();
}

void MetaBuySpell::drawPrice() {
    if (!textPrice) return;
    StringUtility::FormatStringInto(
        textPrice->text, kPriceFormat,
        isAffordable_ ? BattleConstants::kColorAffordable : BattleConstants::kColorUnaffordable, price_);
}

void MetaBuySpell::OnEvent(OnSpellUpdatedEvent e) {
    ItemIngameActiveSpell* slot = nullptr;
    for (const auto& s : listItem) {
        if (!s) continue;
        // A new spell takes the first free slot; the others find the slot showing the spell.
        const bool match = e.updatedType == SpellUpdateType::AddNew ? !s->isActivated()
                                                                     : s->isActivated() && s->spellId() == e.spellId;
        if (match) {
            slot = s.get();
            break;
        }
    }
    // No free slot for a new spell, or no slot showing the named one, leaves the HUD as it is.
    if (!slot) return;
    switch (e.updatedType) {
        case SpellUpdateType::AddNew: slot->setData(SpellCatalog::getSpellAsset(e.spellId)); break;
        case SpellUpdateType::Upgrade: slot->updateUi(); break;
        case SpellUpdateType::Remove: slot->deactivate(); break;
    }
}

}  // namespace Quorin
