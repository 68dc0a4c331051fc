#pragma once

#include <memory>

#include "AssetData/HeroAsset.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Game/Lobby/LobbyLevelledCard.h"

namespace Quorin {

// One hero of the hero page's list; its in-play marker is the picked hero's. A tap selects it in
// the selected-hero panel. Listens while enabled.
class ILvLobbyHero : public LobbyLevelledCardRow, public EventListener<OnHeroDataChanged> {
public:
    const std::shared_ptr<HeroAsset>& heroAsset() const { return heroAsset_; }

    void setData(std::shared_ptr<HeroAsset> hero);
    void updateUi() override;
    void updateUiMarkerUpgradable() override;
    void onClick();

    using LobbyLevelledCardRow::OnEvent;
    void OnEvent(OnHeroDataChanged e) override;

protected:
    void onEnable() override;
    void onDisable() override;
    bool isSelected() const override;

private:
    std::shared_ptr<HeroAsset> heroAsset_;
};

}  // namespace Quorin
