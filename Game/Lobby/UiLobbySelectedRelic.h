#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "AssetData/RelicAsset.h"
#include "Engine/Button.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/IconImageText.h"
#include "Framework/Ui/ItemNode.h"
#include "Game/Lobby/UiLobbyEquippedRelic.h"
#include "Game/Lobby/UiLobbyRelicStat.h"
#include "Game/Lobby/UiSliderReservedCard.h"

namespace Quorin {

// The relic page's selected relic: grade, name, icon, effect at a simulated level and cards, with
// the buttons to level it up with gold and cards and to equip it into or take it out of the
// formation. Published as the one instance when created. Raises OnSelectingItemChanged on each
// selection and OnRelicDataChanged when the relic is upgraded, equipped or unequipped.
class UiLobbySelectedRelic : public engine::Component {
public:
    static constexpr std::int32_t kMaxLevel = 20;
    static constexpr float kToastSeconds = 1.5f;
    static constexpr std::string_view kToastMaxLevel = "This relic is already at its highest level";
    static constexpr std::string_view kToastUnlock = "Collect this relic's card from chests or the shop to unlock it";
    static constexpr std::string_view kToastFormationFull = "All relic slots are taken: take a relic off first";
    static constexpr std::string_view kToastNotEnoughCards = "Not enough cards";

    engine::Handle<IconImageText> markerQualityGrade;
    engine::Handle<engine::Text> textName;
    engine::Handle<UiSliderReservedCard> sliderReservedCard;
    engine::Handle<engine::Image> iconRelic;
    engine::Handle<ItemNode> nodeUnlocked;
    engine::Handle<engine::Button> buttonUpgrade;
    engine::Handle<engine::Text> textUpgradeCost;  // the upgrade button's secondary text
    engine::Handle<engine::Button> buttonUnlock;
    // Positive: the equip button; negative: the unequip button.
    engine::Handle<ItemNode> nodeButtonEquip;
    engine::Handle<UiLobbyRelicStat> uiStat;
    engine::Handle<engine::SceneObject> buttonSimulateNext;
    engine::Handle<engine::SceneObject> buttonSimulatePrev;
    engine::Handle<UiLobbyEquippedRelic> uiEquippedRelic;

    static UiLobbySelectedRelic* instance() { return instance_.get(); }

    const std::shared_ptr<RelicAsset>& relicAsset() const { return relicAsset_; }
    std::int32_t currentLevel() const { return currentLevel_; }

    void setData(std::shared_ptr<RelicAsset> relic);
    void updateUi();
    void onClickButtonUpgrade();
    void onClickButtonUnlock();
    void onClickButtonEquip();
    void onClickButtonUnequip();
    void onClickButtonSimulateNextLevel();
    void onClickButtonSimulatePrevLevel();
    void onClickButtonResetLevel();

protected:
    void onCreate() override { instance_ = this; }
    void onEnable() override;

private:
    void simulateLevel(std::int32_t level);
    std::int32_t shownLevel() const;

    static inline engine::Handle<UiLobbySelectedRelic> instance_;
    std::shared_ptr<RelicAsset> relicAsset_;
    std::int32_t currentLevel_ = 0;
};

}  // namespace Quorin
