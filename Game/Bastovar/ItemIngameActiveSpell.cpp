/*
 * Binds a HUD slot to a spell and to the player's director for it, then redraws the cooldown
 * slider from the battle clock. setData resolves the director once, and updateUi and the frame
 * handler read that handle afterwards. Level and awakening changes show only when updateUi runs
 * again, while the slider follows each battle step.
 */
#include "Game/Bastovar/ItemIngameActiveSpell.h"

#include <algorithm>
#include <cmath>

#include "AssetData/PersistenceAsset.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/PlayerMain.h"

namespace Quorin {

void ItemIngameActiveSpell::onEnable() {
    battleFrame_.join([this] { onBattleFrame(); });
}

float ItemIngameActiveSpell::cooldownFill(float now, float nextAttackTime, float cooldown) {
    if (cooldown == 0) return 0;
    // (now − next) / ((next − cd) − next) reduced, so a director that has not attacked yet (next at
    // the lowest float, where next − cd rounds back to next) reads ready instead of 0 / 0.
    const float fill = (nextAttackTime - now) / cooldown;
    // The NaN test comes first because clamp would pass a NaN through. With now 12, next attack 15
    // and cooldown 6 the fill is 0.5; once now reaches 15 it is 0.
    return std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
}

void ItemIngameActiveSpell::setData(std::shared_ptr<SpellAsset> spellAsset) {
    spellAsset_ = std::move(spellAsset);
    isActivated_ = spellAsset_ != nullptr;
    if (groupActivated) groupActivated->setActive(isActivated_);
    // Cleared before the lookup, so a spell the player has no director for cannot keep the
    // previous spell's.
    spellDirector_.reset();
    if (!spellAsset_) return;
    if (const PlayerMain* player = PlayerMain::instance()) {
        const auto it = player->mapSpellDirector.find(spellAsset_->spellId);
        if (it != player->mapSpellDirector.end()) spellDirector_ = it->second;
    }
    if (markerClass)
        if (const PersistenceAsset* registry = PersistenceAsset::instance()) {
            const auto it = registry->mapSpellClassColor.find(spellAsset_->spellClass);
            if (it != registry->mapSpellClassColor.end()) markerClass->color = it->second;
        }
    // Stays full until a battle step finds a director to read.
    if (sliderCooldown) sliderCooldown->setValue(1);
    // Runs last because the icon and level depend on the director found above.
    updateUi();
}

void ItemIngameActiveSpell::updateUi() {
    if (!spellAsset_) return;
    const SpellDirector* director = spellDirector_.get();
    if (icon) icon->sprite = director && director->isAwakened() ? spellAsset_->iconAwakening : spellAsset_->icon;
    if (textLevel && director) textLevel->text = StringUtility::FormatString(kLevelFormat, director->spellLevel());
}

void ItemIngameActiveSpell::deactivate() {
    spellAsset_.reset();
    spellDirector_.reset();
    isActivated_ = false;
    if (groupActivated) groupActivated->setActive(false);
}

void ItemIngameActiveSpell::onBattleFrame() {
    if (!isActivated_ || !sliderCooldown) return;
    const SpellDirector* director = spellDirector_.get();
    const GcBastovar* battle = GcBastovar::instance();
    if (!director || !battle) return;
    sliderCooldown->setValue(cooldownFill(battle->time(), director->nextAttackTime(), director->statCooldown().value()));
}

void ItemIngameActiveSpell::onClick() {
    GcBastovar* director = GcBastovar::instance();
    CanvasGlobal* hub = CanvasGlobal::instance();
    if (!spellAsset_ || !director || !hub) return;
    // The popup holds the battle clock, so the slider stands still until it closes.
    director->showPopupWithPausing(hub->showPopupSpellInfoBase(spellAsset_));
}

}  // namespace Quorin
