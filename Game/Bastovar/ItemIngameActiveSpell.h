#pragma once

#include <memory>
#include <string_view>

#include "AssetData/SpellAsset.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Slider.h"
#include "Engine/Text.h"
#include "Game/Bastovar/GameFrameSubscription.h"
#include "Game/SpellDirector/SpellDirector.h"

namespace Quorin {

// One of the HUD's active spell slots: free until setData, free again after deactivate. While it
// shows a spell its slider is the share of the spell's cooldown still to run (full right after an
// attack, empty when ready), redrawn on every battle step; a tap opens the spell's details with the
// battle paused. Subscribed to the director's battle step while enabled.
class ItemIngameActiveSpell : public engine::Component {
public:
    static constexpr std::string_view kLevelFormat = "Lv.{0}";

    engine::Handle<engine::SceneObject> groupActivated;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> markerClass;
    engine::Handle<engine::Text> textLevel;
    engine::Handle<engine::Slider> sliderCooldown;

    bool isActivated() const { return isActivated_; }
    SpellId spellId() const { return spellAsset_ ? spellAsset_->spellId : SpellId::None; }
    const std::shared_ptr<SpellAsset>& spellAsset() const { return spellAsset_; }
    SpellDirector* spellDirector() const { return spellDirector_.get(); }

    // Shows the spell: the main player's director for it, the class colour, a full slider.
    void setData(std::shared_ptr<SpellAsset> spellAsset);
    // Icon (awakened or not) and level.
    void updateUi();
    void deactivate();
    void onClick();
    void onBattleFrame();

    // (next − now) / cooldown held to [0, 1]: the cooldown share still to run; 0 for a cooldown of
    // 0 or a value that is not a number.
    static float cooldownFill(float now, float nextAttackTime, float cooldown);

protected:
    void onEnable() override;
    void onDisable() override { battleFrame_.leave(); }

private:
    std::shared_ptr<SpellAsset> spellAsset_;
    engine::Handle<SpellDirector> spellDirector_;
    bool isActivated_ = false;
    GameFrameSubscription battleFrame_;
};

}  // namespace Quorin
