#pragma once

#include <memory>
#include <utility>

#include "AssetData/HeroAsset.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The details of one hero. A stand-in that keeps its data until its screen is built.
class PopupHeroInfo : public Popup {
public:
    std::shared_ptr<HeroAsset> heroAsset;
    bool isShowingGivenHero = false;

    void setData(std::shared_ptr<HeroAsset> hero) {
        heroAsset = std::move(hero);
        isShowingGivenHero = true;
    }
};

}  // namespace Quorin
