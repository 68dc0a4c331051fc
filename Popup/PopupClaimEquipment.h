#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "AssetData/EquipmentAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Object.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Utility/WeightedRandomizer.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

class TweenAnimation;

// An equipment drop, opened paused. When its object starts it shows the given piece, or draws one
// by grade from the battle's pool plus every class rune the player lacks (weight 0.4), grants it
// to the main player at once and shows it with its grade's effects; its button only closes it. An
// empty pool closes it at once. Its authored tweens run at the same real speed at every game
// speed. The back key is refused.
class PopupClaimEquipment : public Popup {
public:
    static constexpr float kRuneWeight = 0.4f;

    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textEffect;
    engine::Handle<engine::Text> textWow;
    engine::Handle<engine::Image> frame;
    engine::Handle<engine::Image> icon;
    std::map<GradeColor, engine::Handle<engine::SceneObject>> mapEffectExclusiveByGrade;
    std::map<GradeColor, engine::Handle<engine::SceneObject>> mapEffectByMinGrade;
    std::vector<engine::Handle<TweenAnimation>> listTween;

    WeightedRandomizer<std::shared_ptr<EquipmentAsset>> listRatedAsset;
    // Shown in place of a draw when set; the hub sets it right after opening.
    std::shared_ptr<EquipmentAsset> forcedEquipment;

    void enforceEquipment(std::shared_ptr<EquipmentAsset> equipment) { forcedEquipment = std::move(equipment); }
    // The piece shown and granted; none before the popup starts or when the pool was empty.
    const std::shared_ptr<EquipmentAsset>& claimedEquipment() const { return claimed_; }

    void onClickButtonGet() { Close(); }

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }

protected:
    void onCreate() override;
    void onFirstFrame() override;

private:
    void show(const EquipmentAsset& piece);

    std::shared_ptr<EquipmentAsset> claimed_;
};

}  // namespace Quorin
