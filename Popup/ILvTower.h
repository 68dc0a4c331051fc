#pragma once

#include <memory>

#include "AssetData/TowerAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

class ButtonText;

// One tower of the tower screen: its model and name, the button that equips it when owned, and
// while not owned the one button of its price (gold, diamonds or the store). Listens to purchase
// results while enabled: its own package bought, it is equipped a frame later.
class ILvTower : public engine::Component, public EventListener<PurchaseSuccessEvent> {
public:
    // Authored.
    engine::Handle<engine::SceneObject> modelContainer;
    engine::Handle<engine::Text> textName;
    engine::Handle<engine::SceneObject> frameSelecting;
    engine::Handle<engine::Button> buttonSelect;
    engine::Handle<ButtonText> buttonBuyGold;
    engine::Handle<ButtonText> buttonBuyDiamond;
    engine::Handle<ButtonText> buttonBuyIap;

    std::shared_ptr<TowerAsset> towerAsset;
    bool ownedTower = false;

    // The row last selected, across every tower screen.
    static ILvTower* selectedItem() { return selectedItem_.get(); }

    void setData(std::shared_ptr<TowerAsset> asset);
    void updateUi();
    void select();
    void onClickToPreview();
    void onClickButtonEquip();
    // Store-priced: starts the purchase. Otherwise pays, marks the tower owned and equips it, in
    // one commit. An owned tower is not bought again.
    void onClickButtonBuy();
    void OnEvent(PurchaseSuccessEvent e) override;

protected:
    void onEnable() override { EventListening::StartEventListener<PurchaseSuccessEvent>(this); }
    void onDisable() override { EventListening::StopEventListener<PurchaseSuccessEvent>(this); }

private:
    void equip();
    static engine::Routine equipNextFrame(ILvTower* self);

    engine::Handle<engine::SceneObject> model_;
    static inline engine::Handle<ILvTower> selectedItem_;
};

}  // namespace Quorin
