#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "AssetData/HeroAsset.h"
#include "Engine/Button.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/ParticleEffect.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/PopupSingleton.h"

namespace Quorin {

// The details of one hero, opened from the lobby's hero cards: name, grade and picture, and for
// an owned hero its use and upgrade buttons; a hero not owned sends the player to the Shop page.
// An upgrade spends gold and cards and raises the level in one commit, gives the account the
// cards' experience, and raises OnHeroDataChanged and OnUserDataUpdated.
class PopupHeroInfo : public PopupSingleton<PopupHeroInfo> {
public:
    static constexpr float kToastSeconds = 1.5f;
    static constexpr std::string_view kToastNotEnoughCards = "Not enough cards";
    static constexpr std::string_view kToastNotEnoughGold = "Not enough gold";

    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textGrade;
    engine::Handle<engine::Image> imageCard;
    engine::Handle<engine::Text> textDescription;
    engine::Handle<engine::Text> textRank;
    engine::Handle<engine::Image> cardRank1;
    engine::Handle<engine::Image> cardRank2;
    engine::Handle<engine::Text> textStar;
    engine::Handle<engine::SceneObject> buttonGet;
    engine::Handle<engine::SceneObject> buttonUse;
    engine::Handle<engine::SceneObject> buttonUpgrade;
    engine::Handle<engine::SceneObject> buttonUpgradeMax;
    engine::Handle<engine::Text> textUpgradeCost;  // on the upgrade button
    engine::Handle<engine::ParticleEffect> fxUpgrade;
    engine::Handle<engine::SceneObject> fxAuraLegendary;

    const std::shared_ptr<HeroAsset>& heroAsset() const { return heroAsset_; }
    std::int32_t currentRank() const { return currentRank_; }
    std::int32_t currentStar() const { return currentStar_; }
    std::int32_t currentLevel() const { return currentLevel_; }
    std::int32_t reservedCards() const { return reservedCards_; }
    std::int32_t requiredCards() const { return requiredCards_; }
    std::int32_t goldCost() const { return goldCost_; }

    void setData(std::shared_ptr<HeroAsset> hero);
    void updateUi();
    void onClickButtonGet();
    void onClickButtonUse() { Close(); }
    void onClickButtonUpgrade();
    void onClickButtonStar() {}

private:
    std::shared_ptr<HeroAsset> heroAsset_;
    std::int32_t currentRank_ = 1;
    std::int32_t currentStar_ = 0;
    std::int32_t currentLevel_ = 0;
    std::int32_t reservedCards_ = 0;
    std::int32_t requiredCards_ = 0;
    std::int32_t goldCost_ = 0;
};

}  // namespace Quorin
