/*
 * Fills the panel from the player's held copy of a spell and sells that spell after a
 * confirmation. setData decides whether a sale is allowed and at what price; the sell button
 * relies on both. The sale takes two callbacks: the confirm one only sets a flag, and the closed
 * one reads the flag, sells and closes this popup.
 */
#include "Popup/PopupSpellInfo.h"

#include <utility>

#include "AssetData/HeroAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Engine/LayoutGroup.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/PlayerMain.h"
#include "Game/SpellDirector/SpellDirector.h"
#include "Helper/SpellCatalog.h"
#include "Popup/PopupConfirmSellSpell.h"

namespace Quorin {

namespace {

const SpellDirector* heldDirector(const Player* player, SpellId spellId) {
    if (!player) return nullptr;
    const auto it = player->mapSpellDirector.find(spellId);
    return it == player->mapSpellDirector.end() ? nullptr : it->second.get();
}

// What the held spell does now: the last upgrade taken (learning it says nothing more) over the
// stats it fires with.
std::string effectOf(const SpellDirector& director) {
    std::string effect;
    const SpellUpgradeAsset* upgrade = director.currentUpgradeAsset();
    // At level 1 the text is the stats line alone; from level 2 the upgrade's description goes on
    // a line before it.
    if (upgrade && director.spellLevel() > 1) effect = SpellCatalog::getSpellLevelUpgradeDescription(*upgrade) + "\n";
    effect += StringUtility::FormatString(PopupSpellInfo::kStatsFormat,
                                          NumberFormatter::formatNumber(director.statCooldown().value()),
                                          director.statProjectileCount().valueInt(),
                                          NumberFormatter::formatNumber(director.statRange().value()));
    return effect;
}

}  // namespace

void PopupSpellInfo::setData(std::shared_ptr<SpellAsset> spell) {
    spellAsset = std::move(spell);
    // A confirmation given for the spell shown before must not carry over to this one.
    isSaleConfirmed_ = false;
    const PlayerMain* player = PlayerMain::instance();
    const SpellDirector* director = spellAsset ? heldDirector(player, spellAsset->spellId) : nullptr;
    const SpellUpgradeAsset* upgrade = director ? director->currentUpgradeAsset() : nullptr;
    // The name falls back from the current upgrade to the spell itself, then to an empty text.
    if (textName) textName->text = upgrade ? upgrade->displayName : (spellAsset ? spellAsset->displayName : "");
    if (icon) icon->sprite = spellAsset ? SpellCatalog::getSpellUpgradeIcon(player, *spellAsset, 0) : "";
    if (textEffect) textEffect->text = director ? effectOf(*director) : "";
    if (textLevel) textLevel->text = StringUtility::FormatString(kLevelFormat, director ? director->spellLevel() : 0);
    if (markerClass && spellAsset) {
        markerClass->setText(SpellCatalog::getSpellClassName(spellAsset->spellClass));
        if (const PersistenceAsset* registry = PersistenceAsset::instance())
            if (auto it = registry->mapSpellClassColor.find(spellAsset->spellClass);
                it != registry->mapSpellClassColor.end())
                markerClass->setColor(it->second);
        markerClass->owner()->setActive(true);
    }
    const bool exclusive = spellAsset && player && player->heroAsset() &&
                           player->heroAsset()->exclusiveSpell == spellAsset->spellId;
    // Nothing held, nothing to sell: the popup may be opened for a spell sold meanwhile.
    canSell_ = director && !exclusive;
    if (buttonSell) buttonSell->setInteractable(canSell_);
    // A spell that is merely not held also disables the button, but without this marker.
    if (markerCannotSold) markerCannotSold->setActive(exclusive);
    // A director is found only with a player and a spell present, so both can be dereferenced
    // here.
    sellingPrice = director ? player->getSellPrice(spellAsset->spellId) : 0;
    if (textSellingPrice) textSellingPrice->text = NumberFormatter::formatNumber(sellingPrice);
    if (textName && textName->owner()->parent())
        if (auto* layout = textName->owner()->parent()->getComponent<engine::LayoutGroup>()) layout->layout();
}

void PopupSpellInfo::onClickButtonSell() {
    CanvasGlobal* hub = CanvasGlobal::instance();
    // An open confirmation blocks a second one, so one spell cannot be offered twice at once.
    if (!canSell_ || isClosing() || !hub || hub->shownPopup<PopupConfirmSellSpell>()) return;
    isSaleConfirmed_ = false;
    engine::Handle<PopupSpellInfo> self(this);
    PopupConfirmSellSpell* confirm = hub->showPopupConfirmSellSpell(sellingPrice, [self] {
        if (self) self->isSaleConfirmed_ = true;
    });
    // The sale waits for the confirmation to have finished closing, so it is never seen half done.
    const SpellId spellId = spellAsset->spellId;
    // The id is copied at the click, so the sale concerns the spell shown then even if setData
    // changes spellAsset meanwhile. Closing without a confirmation leaves the flag false and sells
    // nothing.
    confirm->setOnClosedListener([self, spellId] {
        if (!self || !self->isSaleConfirmed_) return;
        self->isSaleConfirmed_ = false;
        // Cleared before the sale, so a click while the popup closes is refused.
        self->canSell_ = false;
        if (PlayerMain* player = PlayerMain::instance()) player->sellSpell(spellId);
        self->Close();
    });
}

}  // namespace Quorin
