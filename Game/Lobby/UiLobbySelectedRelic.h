#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "AssetData/RelicAsset.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Framework/Ui/ItemNode.h"
#include "Game/Lobby/LobbyLevelledCard.h"
#include "Game/Lobby/UiLobbyEquippedRelic.h"
#include "Game/Lobby/UiLobbyRelicStat.h"

namespace Quorin {

// The relic page's selected relic: grade, name, icon, effect at a simulated level and cards, with
// the buttons to level it up with gold and cards and to equip it into or take it out of the
// formation. Published as the one instance when created. Raises OnSelectingItemChanged on each
// selection and OnRelicDataChanged when the relic is upgraded, equipped or unequipped.
class UiLobbySelectedRelic : public LobbyLevelledCardPanel {
public:
    static constexpr std::string_view kToastMaxLevel = "This relic is already at its highest level";
    static constexpr std::string_view kToastUnlock = "Collect this relic's card from chests or the shop to unlock it";
    static constexpr std::string_view kToastFormationFull = "All relic slots are taken: take a relic off first";

    engine::Handle<engine::Image> iconRelic;
    // Positive: the equip button; negative: the unequip button.
    engine::Handle<ItemNode> nodeButtonEquip;
    engine::Handle<UiLobbyRelicStat> uiStat;
    engine::Handle<UiLobbyEquippedRelic> uiEquippedRelic;

    static UiLobbySelectedRelic* instance() { return instance_.get(); }

    const std::shared_ptr<RelicAsset>& relicAsset() const { return relicAsset_; }

    void setData(std::shared_ptr<RelicAsset> relic);
    void updateUi();
    void onClickButtonUpgrade();
    void onClickButtonUnlock();
    void onClickButtonEquip();
    void onClickButtonUnequip();

protected:
    void onCreate() override { instance_ = this; }
    void onEnable() override;
    bool simulateStat(std::int32_t level) override;
    const LobbyLevelledCardStat* stat() const override { return uiStat.get(); }

private:
    static inline engine::Handle<UiLobbySelectedRelic> instance_;
    std::shared_ptr<RelicAsset> relicAsset_;
};

}  // namespace Quorin
