/*
 * Builds the equipment cells once and passes the selected one to the effect panel. Held pieces and
 * trainings go through the same addCell, so listItem holds both kinds in display order, and
 * selection need not tell them apart.
 */
#include "Popup/PopupListEquipment.h"

#include <memory>

#include "Engine/LayoutGroup.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/ItemNode.h"
#include "Game/PlayerMain.h"
#include "Helper/EquipmentCatalog.h"
#include "Popup/ILvEquipment.h"
#include "Popup/PanelEquipmentEffect.h"

namespace Quorin {

void PopupListEquipment::onFirstFrame() {
    listItem.clear();
    const PlayerMain* player = PlayerMain::instance();
    if (player && cellTemplate && layout) {
        auto addCell = [this](std::shared_ptr<EquipmentAsset> piece) {
            if (!piece) return;
            engine::Handle<engine::SceneObject> cell = engine::SceneObject::instantiate(*cellTemplate, layout.get());
            cell->setActive(true);
            if (auto* item = cell->getComponent<ILvEquipment>()) {
                // The piece is moved into the cell, which is why addCell takes its own copy of the
                // pointer.
                item->setData(std::move(piece));
                listItem.emplace_back(item);
            }
        };
        for (const auto& piece : player->listEquipment()) addCell(piece);
        for (const SpellUpgradeAsset* training : player->listSpellTraining())
            if (training) addCell(EquipmentCatalog::trainingAssetToEquipmentAsset(*training));
        if (auto* group = layout->getComponent<engine::LayoutGroup>()) group->layout();
    }
    // Runs even without a player or template: listItem is then empty and the empty look shows.
    if (nodePanelEffect_NoEquipment) nodePanelEffect_NoEquipment->setPositive(!listItem.empty());
    if (!listItem.empty()) onSelectItem(*listItem.front());
}

// An item without equipment is still marked as selected, but the panel keeps its former content.
void PopupListEquipment::onSelectItem(ILvEquipment& item) {
    if (panelEquipmentEffect && item.equipmentAsset()) panelEquipmentEffect->setData(*item.equipmentAsset());
    item.select();
}

}  // namespace Quorin
