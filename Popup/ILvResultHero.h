#pragma once

#include <memory>

#include "AssetData/HeroAsset.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"

namespace Quorin {

// A hero card of the result's player deck: the hero's picture.
class ILvResultHero : public engine::Component {
public:
    engine::Handle<engine::Image> imageCard;

    const std::shared_ptr<HeroAsset>& heroAsset() const { return heroAsset_; }
    // Without a hero the card shows nothing.
    void setData(std::shared_ptr<HeroAsset> heroAsset);

private:
    std::shared_ptr<HeroAsset> heroAsset_;
};

}  // namespace Quorin
