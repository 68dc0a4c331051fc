/*
 * Fills a row's icon through the spell catalog and its text from a count, each independently of
 * the other.
 */
#include "Game/Bastovar/ILvUpgradedSkillPreview.h"

#include "Framework/Utility/StringUtility.h"
#include "Helper/SpellCatalog.h"

namespace Quorin {

void ILvUpgradedSkillPreview::setUpgradeAsset(const SpellUpgradeAsset* upgradeAsset) {
    upgradeAsset_ = upgradeAsset;
    if (!icon || !upgradeAsset_) return;
    // Without a catalog entry the previous sprite stays.
    if (const auto spell = SpellCatalog::getSpellAsset(upgradeAsset_->spellId())) icon->sprite = spell->icon;
}

void ILvUpgradedSkillPreview::setCount(int count) {
    if (textCount) textCount->text = StringUtility::FormatString(kCountFormat, count);
}

}  // namespace Quorin
