#pragma once

#include <memory>

#include "AssetData/HeroAsset.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/Text.h"

namespace Quorin {

// The card of a hero the player does not own yet: its picture greyed out, name and grade; a tap
// opens the hero's info popup.
class ILvLobbyAcquirableHero : public engine::Component {
public:
    // Images have no materials here: the registry's grayscale look is a grey tint.
    static constexpr engine::Color kGrayscaleTint{0.45f, 0.45f, 0.45f, 1};

    engine::Handle<engine::Text> textGrade;
    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Image> imageCard;

    const std::shared_ptr<HeroAsset>& heroAsset() const { return heroAsset_; }

    void setData(std::shared_ptr<HeroAsset> hero);
    void updateUi() {}
    void onClick();

private:
    std::shared_ptr<HeroAsset> heroAsset_;
};

}  // namespace Quorin
