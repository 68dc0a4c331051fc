#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "AssetData/HeroAsset.h"
#include "Engine/Button.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Game/Lobby/LobbyLevelledCard.h"
#include "Game/Lobby/UiLobbyExclusiveSpell.h"
#include "Game/Lobby/UiLobbyHeroStat.h"

namespace Quorin {

// The hero page's selected hero: grade, name, preview, stats at a simulated level, exclusive spell
// and cards, with the buttons to take it into battle and to level it up with gold and cards.
// Published as the one instance when created. Raises OnSelectingItemChanged on each selection and
// OnHeroDataChanged when the hero is picked or upgraded.
class UiLobbySelectedHero : public LobbyLevelledCardPanel {
public:
    static constexpr std::string_view kToastMaxLevel = "This hero is already at its highest level";
    static constexpr std::string_view kToastUnlock = "Collect this hero's card from chests or the shop to unlock it";

    engine::Handle<engine::SceneObject> previewContainer;
    // The hero's picture in the preview's place: the skeletal preview draws in the world, not on
    // the lobby's canvas.
    engine::Handle<engine::Image> imagePreview;
    engine::Handle<engine::Button> buttonSelect;
    engine::Handle<UiLobbyHeroStat> uiStat;
    engine::Handle<UiLobbyExclusiveSpell> uiExclusiveSpell;

    static UiLobbySelectedHero* instance() { return instance_.get(); }

    const std::shared_ptr<HeroAsset>& heroAsset() const { return heroAsset_; }
    engine::SceneObject* preview() const { return preview_.get(); }

    void setData(std::shared_ptr<HeroAsset> hero);
    void updateUi();
    void onClickButtonSelect();
    void onClickButtonUpgrade();
    void onClickButtonUnlock();

protected:
    void onCreate() override { instance_ = this; }
    void onEnable() override;
    bool simulateStat(std::int32_t level) override;
    const LobbyLevelledCardStat* stat() const override { return uiStat.get(); }

private:
    static inline engine::Handle<UiLobbySelectedHero> instance_;
    std::shared_ptr<HeroAsset> heroAsset_;
    engine::Handle<engine::SceneObject> preview_;
};

}  // namespace Quorin
