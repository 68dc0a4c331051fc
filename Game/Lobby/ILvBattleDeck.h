#pragma once

#include <memory>

#include "AssetData/HeroAsset.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// A hero card of the battle deck: picture and level, redrawn when enabled and on
// OnHeroDataChanged for its hero (heard while enabled); a tap opens the hero's info popup.
class ILvBattleDeck : public engine::Component, public EventListener<OnHeroDataChanged> {
public:
    engine::Handle<engine::Image> imageCard;
    engine::Handle<engine::Text> textLevel;

    const std::shared_ptr<HeroAsset>& heroAsset() const { return heroAsset_; }

    void setData(std::shared_ptr<HeroAsset> hero);
    void updateUi();
    void onClick();
    void OnEvent(OnHeroDataChanged e) override;

protected:
    void onEnable() override;
    void onDisable() override { EventListening::StopEventListener<OnHeroDataChanged>(this); }

private:
    std::shared_ptr<HeroAsset> heroAsset_;
};

}  // namespace Quorin
