/*
 * Fills the equipment detail from one asset, checking each widget's handle first so that a panel
 * lacking some of them still fills the rest.
 */
#include "Popup/PanelEquipmentEffect.h"

#include "Engine/Image.h"
#include "Engine/Text.h"
#include "Helper/IngameResourceHolder.h"
#include "Helper/EquipmentCatalog.h"

namespace Quorin {

void PanelEquipmentEffect::setData(const EquipmentAsset& equipmentAsset) {
    const IngameResourceHolder* holder = IngameResourceHolder::instance();
    if (textName) {
        textName->text = equipmentAsset.displayName;
        // Without a holder, or with a grade its map lacks, the name keeps the colour it had
        // before.
        if (holder)
            if (auto it = holder->mapUpgradeGradeColor.find(equipmentAsset.grade); it != holder->mapUpgradeGradeColor.end())
                textName->color = it->second;
    }
    if (textEffect) textEffect->text = EquipmentCatalog::getEquipmentEffect(equipmentAsset);
    if (icon) icon->sprite = equipmentAsset.icon;
    if (holder && frame)
        if (auto it = holder->mapUpgradeGradeFrame.find(equipmentAsset.grade); it != holder->mapUpgradeGradeFrame.end())
            frame->sprite = it->second;
}

}  // namespace Quorin
