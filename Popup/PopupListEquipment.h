#pragma once

#include <vector>

#include "Engine/Object.h"
#include "Framework/Ui/Popup.h"

namespace engine {
class SceneObject;
}

namespace Quorin {

class ILvEquipment;
class ItemNode;
class PanelEquipmentEffect;

// The run's equipment and trainings, opened paused from the HUD: when its object starts, one cell
// per piece held, in order, then one per training in its equipment form; the first is selected
// and shown in the effect panel. With no cell the empty look shows.
class PopupListEquipment : public Popup {
public:
    static PopupListEquipment* instance() { return instance_.get(); }

    engine::Handle<engine::SceneObject> cellTemplate;  // root holds an ILvEquipment
    engine::Handle<engine::SceneObject> layout;
    engine::Handle<PanelEquipmentEffect> panelEquipmentEffect;
    engine::Handle<ItemNode> nodePanelEffect_NoEquipment;

    std::vector<engine::Handle<ILvEquipment>> listItem;

    void onSelectItem(ILvEquipment& item);

protected:
    void onCreate() override { instance_ = this; }
    void onFirstFrame() override;

private:
    static inline engine::Handle<PopupListEquipment> instance_;
};

}  // namespace Quorin
