#pragma once

#include <memory>

#include "AssetData/RelicAsset.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Game/Lobby/LobbyLevelledCard.h"

namespace Quorin {

// One relic of the relic page's list; its in-play marker says it is equipped. A tap selects it in
// the selected-relic panel. Listens while enabled.
class ILvLobbyRelic : public LobbyLevelledCardRow, public EventListener<OnRelicDataChanged> {
public:
    const std::shared_ptr<RelicAsset>& relicAsset() const { return relicAsset_; }

    void setData(std::shared_ptr<RelicAsset> relic);
    void updateUi() override;
    // The equipped marker.
    void updateUiMarkerUpgradable() override;
    void onClick();

    using LobbyLevelledCardRow::OnEvent;
    void OnEvent(OnRelicDataChanged e) override;

protected:
    void onEnable() override;
    void onDisable() override;
    bool isSelected() const override;

private:
    std::shared_ptr<RelicAsset> relicAsset_;
};

}  // namespace Quorin
