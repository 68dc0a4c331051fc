#pragma once

#include <memory>
#include <string_view>

#include "AssetData/SpellAsset.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/IconImageText.h"

namespace Quorin {

// One card of the level-up choice: a spell to learn, its next level, its awakening, or a spell
// training. A tap hands the card to the open choice popup.
class ILvUpgradeSkill : public engine::Component {
public:
    static constexpr std::string_view kLevelFormat = "Lv.{0}";
    static constexpr std::string_view kAwakeningPrefix = "Awakening! ";
    static constexpr float kPickedScale = 1.2f;
    static constexpr float kOtherScale = 0.5f;
    static constexpr float kAnimationSeconds = 0.5f;

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textEffect;
    engine::Handle<engine::Text> textLevel;
    engine::Handle<IconImageText> markerClass;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::SceneObject> frameAwaken;

    const std::shared_ptr<SpellUpgradeAsset>& upgradeAsset() const { return upgradeAsset_; }

    void setData(std::shared_ptr<SpellUpgradeAsset> upgradeAsset);
    // The picked card grows to 1.2 over 0.5 s, then fades over 0.5 s; the others shrink to 0.5
    // and fade at once over 0.5 s. Tweens are bound to the card's object.
    void showSelectedAnimation(bool isSelected);
    void onClick();

private:
    std::shared_ptr<SpellUpgradeAsset> upgradeAsset_;
};

}  // namespace Quorin
