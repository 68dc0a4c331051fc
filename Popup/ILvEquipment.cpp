/*
 * Shows one piece of equipment and keeps a single selection shared by all cells through a static
 * handle. A tap goes to the list popup, not straight to select().
 */
#include "Popup/ILvEquipment.h"

#include <utility>

#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Helper/IngameResourceHolder.h"
#include "Popup/PopupListEquipment.h"

namespace Quorin {

// A null piece turns the marker off and leaves the icon and frame as they were. A grade without a
// frame in the map keeps its current frame.
void ILvEquipment::setData(std::shared_ptr<EquipmentAsset> equipmentAsset) {
    equipmentAsset_ = std::move(equipmentAsset);
    if (markerSelecting) markerSelecting->setActive(false);
    if (!equipmentAsset_) return;
    if (icon) icon->sprite = equipmentAsset_->icon;
    if (const IngameResourceHolder* holder = IngameResourceHolder::instance(); holder && frame)
        if (auto it = holder->mapUpgradeGradeFrame.find(equipmentAsset_->grade); it != holder->mapUpgradeGradeFrame.end())
            frame->sprite = it->second;
}

void ILvEquipment::select() {
    // The old marker goes off before the new one goes on, so selecting the same cell again leaves
    // it marked.
    if (ILvEquipment* previous = currentSelecting_.get(); previous && previous->markerSelecting)
        previous->markerSelecting->setActive(false);
    currentSelecting_ = this;
    if (markerSelecting) markerSelecting->setActive(true);
}

void ILvEquipment::onClick() {
    if (PopupListEquipment* popup = PopupListEquipment::instance()) popup->onSelectItem(*this);
}

}  // namespace Quorin
