#pragma once

#include <memory>

#include "AssetData/RelicAsset.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// One slot of the equipped relics: the relic's icon and level, or nothing for an empty slot; a
// tap on a filled slot selects its relic. Listens while enabled.
class ILvLobbyEquippedRelic : public engine::Component,
                              public EventListener<OnRelicDataChanged>,
                              public EventListener<OnSelectingItemChanged> {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> textLevel;
    engine::Handle<engine::SceneObject> frameSelecting;

    const std::shared_ptr<RelicAsset>& relicAsset() const { return relicAsset_; }

    // None empties the slot.
    void setData(std::shared_ptr<RelicAsset> relic);
    void updateUi();
    void onClick();

    void OnEvent(OnRelicDataChanged e) override;
    void OnEvent(OnSelectingItemChanged) override { updateSelection(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void updateSelection();

    std::shared_ptr<RelicAsset> relicAsset_;
};

}  // namespace Quorin
