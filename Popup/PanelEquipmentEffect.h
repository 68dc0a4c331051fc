#pragma once

#include "AssetData/EquipmentAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Quorin {

// The equipment list's detail: the piece's name in its grade's colour, its effect, frame and icon.
class PanelEquipmentEffect : public engine::Component {
public:
    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textEffect;
    engine::Handle<engine::Image> frame;
    engine::Handle<engine::Image> icon;

    void setData(const EquipmentAsset& equipmentAsset);
};

}  // namespace Quorin
