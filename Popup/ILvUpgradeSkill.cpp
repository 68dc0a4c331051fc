/*
 * Fills a choice card from a spell upgrade asset and forwards its tap to the open
 * PopupUpgradeSkill. setData has two paths: a level upgrade takes its number from the level the
 * player holds, while a training takes it from the asset's grade. Both paths set the class marker
 * and awakening frame explicitly, so a card can be refilled from one kind to the other. The
 * selection animation is left to ChoiceCardMotion.
 */
#include "Popup/ILvUpgradeSkill.h"

#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Engine/LayoutGroup.h"
#include "Engine/Vector.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/IngameResourceHolder.h"
#include "Game/PlayerMain.h"
#include "Helper/SpellCatalog.h"
#include "Popup/ChoiceCardMotion.h"
#include "Popup/PopupUpgradeSkill.h"

namespace Quorin {

namespace {

// Falls back to white when the resource holder is absent or has no entry for the grade, so callers
// need no check.
engine::Color gradeColor(GradeColor grade) {
    const IngameResourceHolder* holder = IngameResourceHolder::instance();
    if (!holder) return engine::Color::white();
    const auto it = holder->mapUpgradeGradeColor.find(grade);
    return it == holder->mapUpgradeGradeColor.end() ? engine::Color::white() : it->second;
}

}  // namespace

void ILvUpgradeSkill::setData(std::shared_ptr<SpellUpgradeAsset> upgradeAsset) {
    upgradeAsset_ = std::move(upgradeAsset);
    // A null asset is stored but the visible content stays as it was.
    if (!upgradeAsset_) return;
    const SpellUpgradeAsset& asset = *upgradeAsset_;
    const PlayerMain* player = PlayerMain::instance();
    if (icon) icon->sprite = SpellCatalog::getSpellUpgradeIcon(player, asset, 1);
    int level = 1;
    if (SpellCatalog::isUpgradeAssetBelongToLevelUpgrade(asset)) {
        if (textName) {
            textName->text = asset.displayName;
            textName->color = gradeColor(GradeColor::White);
        }
        const int held = player ? player->getSpellLevel(asset.spellId()) : 0;
        // The card shows the level the pick would give: holding 0 shows 1, holding 2 shows 3, and
        // holding 5 shows 6, which is past 5 and so counts as an awakening.
        level = held > 0 ? held + 1 : 1;
        const bool awakening = level > 5;
        if (frameAwaken) frameAwaken->setActive(awakening);
        if (textEffect)
            textEffect->text = (awakening ? std::string(kAwakeningPrefix) : std::string()) +
                               SpellCatalog::getSpellLevelUpgradeDescription(asset);
        if (markerClass) {
            const std::shared_ptr<SpellAsset> spell = SpellCatalog::getSpellAsset(asset.spellId());
            markerClass->owner()->setActive(true);
            // Without a spell asset the marker is still shown, with the text and colour it already
            // had.
            if (spell) {
                markerClass->setText(SpellCatalog::getSpellClassName(spell->spellClass));
                if (const PersistenceAsset* registry = PersistenceAsset::instance()) {
                    const auto it = registry->mapSpellClassColor.find(spell->spellClass);
                    if (it != registry->mapSpellClassColor.end()) markerClass->setColor(it->second);
                }
            }
        }
    } else {
        if (textName) {
            textName->text = SpellCatalog::getDisplayNameSpellTraining(asset);
            textName->color = gradeColor(asset.grade);
        }
        if (textEffect) textEffect->text = SpellCatalog::getSpellTrainingDescription(asset);
        // The grade's numeric enum value doubles as the displayed level, so renumbering GradeColor
        // would change the cards.
        level = static_cast<int>(asset.grade);
        if (markerClass) markerClass->owner()->setActive(false);
        if (frameAwaken) frameAwaken->setActive(false);
    }
    if (textLevel) textLevel->text = StringUtility::FormatString(kLevelFormat, level);
    // The name's parent is laid out last, once the texts it may have to fit are final.
    if (textName && textName->owner()->parent())
        if (auto* layout = textName->owner()->parent()->getComponent<engine::LayoutGroup>()) layout->layout();
}

void ILvUpgradeSkill::showSelectedAnimation(bool isSelected) {
    ChoiceCardMotion::showSelected(*owner(), canvasGroup.get(), isSelected);
}

void ILvUpgradeSkill::onClick() {
    if (PopupUpgradeSkill* popup = PopupUpgradeSkill::instance()) popup->onSelectCard(this);
}

}  // namespace Quorin
