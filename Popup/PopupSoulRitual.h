#pragma once

#include <string_view>
#include <vector>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Framework/Ui/PopupSingleton.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Helper/ResearchManager.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

class ButtonText;
class ILvSoulRitual;
class ItemNode;

// The levels of one soul ritual, level 1 at the top, bought one after another, and the ritual's
// pass, which opens the premium chests. The line marks the highest bought level. Listens to
// purchase results while enabled.
class PopupSoulRitual : public PopupSingleton<PopupSoulRitual>, public EventListener<PurchaseSuccessEvent> {
public:
    // Authored.
    engine::Handle<engine::SceneObject> prefabItem;  // an ILvSoulRitual row
    engine::Handle<engine::SceneObject> layout;         // the rows, at the origin of scrollContent
    engine::Handle<engine::SceneObject> scrollContent;  // what scrolls: the rows and the line
    engine::Handle<ItemNode> nodePassActivated;
    engine::Handle<ButtonText> buttonPurchasePass;
    engine::Handle<engine::Text> textPassPrice;  // the pass button's second line
    engine::Handle<engine::SceneObject> lineHolder;
    float viewportHeight = 0;

    RitualType ritualType = RitualType::Mage;
    std::vector<engine::Handle<ILvSoulRitual>> listRows;

    const SoulRitualInfo* ritualInfo() const { return ResearchManager::getSoulRitualInfo(ritualType); }

    // Makes one row per level of the ritual (rows of an earlier ritual go).
    void setData(RitualType type);
    // A level was bought in `item`: the next row may be bought, the line moves to it.
    void onItemPurchase(ILvSoulRitual& item);
    void onClickButtonPurchasePass();
    void refreshPass();
    void OnEvent(PurchaseSuccessEvent e) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void moveLineToRow(std::int32_t level);
    void fitLayout();
    static engine::Routine placeLineNextFrame(PopupSoulRitual* self);
    static engine::Routine refreshPassNextFrame(PopupSoulRitual* self);
};

}  // namespace Quorin
