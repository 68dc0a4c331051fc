#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "AssetData/SoulRitualAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Component.h"
#include "Engine/Object.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

class ButtonText;
class ItemNode;
class ItemNode3;
class PopupSoulRitual;

// One level of a soul ritual: its bonus, its price and its chest (free on odd levels, premium on
// even ones, which needs the ritual's pass).
class ILvSoulRitual : public engine::Component {
public:
    static constexpr std::string_view kAnimChestUnlocked = "Unlocked";
    static constexpr std::string_view kAnimChestIdle = "Idle";
    static constexpr std::string_view kToastNotBought = "Buy this level first";
    static constexpr std::string_view kDialogPassTitle = "Pass needed";
    static constexpr std::string_view kDialogPassFormat = "This chest opens with the {0}.";
    static constexpr std::string_view kDialogPassButton = "OK";
    static constexpr float kToastSeconds = 1.5f;

    // Authored.
    engine::Handle<ItemNode3> nodeStatus;  // locked, next to buy, bought
    engine::Handle<ItemNode> nodeNumberActive;
    engine::Handle<ItemNode> nodeChestFree;  // positive: the free chest; negative: the premium one
    std::vector<engine::Handle<ItemNode>> listNodeChestOpened;
    std::vector<engine::Handle<engine::Image>> listIcon;
    std::vector<engine::Handle<engine::Text>> listTextEffect;
    std::vector<engine::Handle<engine::Text>> listTextNumber;
    engine::Handle<ButtonText> buttonPurchase;
    engine::Handle<engine::Text> textPrice;  // the purchase button's second line
    engine::Handle<engine::Animator> animChestUnlocked;
    engine::Handle<engine::SceneObject> markerClaimFree;

    engine::Handle<PopupSoulRitual> popup;
    RitualType ritualType = RitualType::Mage;
    SoulRitualAsset asset;

    std::int32_t id() const { return id_; }
    bool isChestFree() const { return id_ % 2 == 1; }

    void setData(PopupSoulRitual& owner, RitualType type, std::int32_t level, const SoulRitualAsset& ritualAsset);
    void updateUi();
    // Pays the level's price and stores it as the highest bought, in one commit; only the level
    // after the highest bought one is sold.
    void onClickButtonPurchase();
    void onClickToClaimChestFree();
    void onClickToClaimChestPremium();

private:
    // The toast while the level is not bought.
    void claimIfBought();
    // Grants the chest and marks it claimed, in one commit; a claimed chest gives nothing more.
    void claimChest();

    std::int32_t id_ = 0;
};

}  // namespace Quorin
