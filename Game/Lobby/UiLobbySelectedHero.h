#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "AssetData/HeroAsset.h"
#include "Engine/Button.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/IconImageText.h"
#include "Framework/Ui/ItemNode.h"
#include "Game/Lobby/UiLobbyExclusiveSpell.h"
#include "Game/Lobby/UiLobbyHeroStat.h"
#include "Game/Lobby/UiSliderReservedCard.h"

namespace Quorin {

// The hero page's selected hero: grade, name, preview, stats at a simulated level, exclusive spell
// and cards, with the buttons to take it into battle and to level it up with gold and cards.
// Published as the one instance when created. Raises OnSelectingItemChanged on each selection and
// OnHeroDataChanged when the hero is picked or upgraded.
class UiLobbySelectedHero : public engine::Component {
public:
    static constexpr std::int32_t kMaxLevel = 20;
    static constexpr float kToastSeconds = 1.5f;
    static constexpr std::string_view kToastMaxLevel = "This hero is already at its highest level";
    static constexpr std::string_view kToastUnlock = "Collect this hero's card from chests or the shop to unlock it";
    static constexpr std::string_view kToastNotEnoughCards = "Not enough cards";

    engine::Handle<IconImageText> markerQualityGrade;
    engine::Handle<engine::Text> textName;
    engine::Handle<UiSliderReservedCard> sliderReservedCard;
    engine::Handle<engine::SceneObject> previewContainer;
    // The hero's picture in the preview's place: the skeletal preview draws in the world, not on
    // the lobby's canvas.
    engine::Handle<engine::Image> imagePreview;
    engine::Handle<ItemNode> nodeUnlocked;
    engine::Handle<engine::Button> buttonSelect;
    engine::Handle<engine::Button> buttonUpgrade;
    engine::Handle<engine::Text> textUpgradeCost;  // the upgrade button's secondary text
    engine::Handle<engine::Button> buttonUnlock;
    engine::Handle<UiLobbyHeroStat> uiStat;
    engine::Handle<UiLobbyExclusiveSpell> uiExclusiveSpell;
    engine::Handle<engine::SceneObject> buttonSimulateNext;
    engine::Handle<engine::SceneObject> buttonSimulatePrev;

    static UiLobbySelectedHero* instance() { return instance_.get(); }

    const std::shared_ptr<HeroAsset>& heroAsset() const { return heroAsset_; }
    std::int32_t currentLevel() const { return currentLevel_; }
    engine::SceneObject* preview() const { return preview_.get(); }

    void setData(std::shared_ptr<HeroAsset> hero);
    void updateUi();
    void onClickButtonSelect();
    void onClickButtonUpgrade();
    void onClickButtonUnlock();
    void onClickButtonSimulateNextLevel();
    void onClickButtonSimulatePrevLevel();
    void onClickButtonResetLevel();

protected:
    void onCreate() override { instance_ = this; }
    void onEnable() override;

private:
    // Shows the stats at `level` (held to 1 .. kMaxLevel) and which way the simulation can go.
    void simulateLevel(std::int32_t level);
    std::int32_t shownLevel() const;

    static inline engine::Handle<UiLobbySelectedHero> instance_;
    std::shared_ptr<HeroAsset> heroAsset_;
    std::int32_t currentLevel_ = 0;
    engine::Handle<engine::SceneObject> preview_;
};

}  // namespace Quorin
