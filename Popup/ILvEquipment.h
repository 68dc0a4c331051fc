#pragma once

#include <memory>

#include "AssetData/EquipmentAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Quorin {

// One cell of the equipment list: the piece's icon in its grade's frame. At most one cell, the
// last selected, shows its marker; that cell is remembered past its popup.
class ILvEquipment : public engine::Component {
public:
    engine::Handle<engine::Image> frame;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::SceneObject> markerSelecting;

    static ILvEquipment* currentSelecting() { return currentSelecting_.get(); }

    const std::shared_ptr<EquipmentAsset>& equipmentAsset() const { return equipmentAsset_; }
    void setData(std::shared_ptr<EquipmentAsset> equipmentAsset);
    // Marker on here and off on the previous current cell.
    void select();
    // Bound to the cell: forwards to the open list popup.
    void onClick();

private:
    static inline engine::Handle<ILvEquipment> currentSelecting_;
    std::shared_ptr<EquipmentAsset> equipmentAsset_;
};

}  // namespace Quorin
