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
#include "Game/Lobby/UiSliderReservedCard.h"

namespace Quorin {

// One relic of the relic page's list: grade frame, icon, level (when owned), cards toward the
// next level, and markers for equipped, selected, upgradable (cards enough) and locked. A tap
// selects it in the selected-relic panel. Listens while enabled.
class ILvLobbyRelic : public engine::Component,
                      public EventListener<OnSelectingItemChanged>,
                      public EventListener<OnRelicDataChanged>,
                      public EventListener<OnFormationIdChangedEvent> {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> frame;
    engine::Handle<engine::Text> textLevel;
    engine::Handle<UiSliderReservedCard> sliderReservedCard;
    engine::Handle<engine::SceneObject> markPickedUp;
    engine::Handle<engine::SceneObject> frameSelecting;
    engine::Handle<engine::SceneObject> markerUpgradable;
    engine::Handle<engine::SceneObject> markerLocked;

    const std::shared_ptr<RelicAsset>& relicAsset() const { return relicAsset_; }

    void setData(std::shared_ptr<RelicAsset> relic);
    void updateUi();
    // The equipped marker.
    void updateUiMarkerUpgradable();
    void onClick();

    void OnEvent(OnSelectingItemChanged) override;
    void OnEvent(OnRelicDataChanged e) override;
    void OnEvent(OnFormationIdChangedEvent) override { updateUiMarkerUpgradable(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<RelicAsset> relicAsset_;
};

}  // namespace Quorin
