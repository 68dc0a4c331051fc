#pragma once

#include <memory>

#include "AssetData/HeroAsset.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/ParticleEffect.h"
#include "Engine/Text.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The reveal of a newly gained hero card: a closed card with an open button; opening plays the
// effect and 0.2 s later turns the card over (picture and name) and offers the ok button, which
// closes. The back key is refused.
class PopupNewCard : public Popup {
public:
    static constexpr float kRevealDelay = 0.2f;

    engine::Handle<engine::Image> imageCard;
    engine::Handle<engine::ParticleEffect> fxOpen;
    // Open button, ok button, neither.
    engine::Handle<ItemNode3> nodeButtonOpen_Ok;
    engine::Handle<engine::Text> textCardName;

    const std::shared_ptr<HeroAsset>& heroAsset() const { return heroAsset_; }

    void setData(std::shared_ptr<HeroAsset> hero);
    void onClickButtonOpen();
    void onClickButtonOk() { Close(); }
    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }

private:
    std::shared_ptr<HeroAsset> heroAsset_;
};

}  // namespace Quorin
