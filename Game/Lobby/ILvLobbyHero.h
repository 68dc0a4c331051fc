#pragma once

#include <memory>

#include "AssetData/HeroAsset.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Game/Lobby/UiSliderReservedCard.h"

namespace Quorin {

// One hero of the hero page's list: grade frame, picture, level (when owned), cards toward the
// next level, and markers for picked, selected, upgradable (cards enough; gold and the level cap
// are not counted) and locked. A tap selects it in the selected-hero panel. Listens while enabled.
class ILvLobbyHero : public engine::Component,
                     public EventListener<OnSelectingItemChanged>,
                     public EventListener<OnHeroDataChanged>,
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

    const std::shared_ptr<HeroAsset>& heroAsset() const { return heroAsset_; }

    void setData(std::shared_ptr<HeroAsset> hero);
    void updateUi();
    void updateUiMarkerUpgradable();
    void onClick();

    void OnEvent(OnSelectingItemChanged) override;
    void OnEvent(OnHeroDataChanged e) override;
    void OnEvent(OnFormationIdChangedEvent) override { updateUiMarkerUpgradable(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<HeroAsset> heroAsset_;
};

}  // namespace Quorin
