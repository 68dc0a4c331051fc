#pragma once

#include <memory>

#include "AssetData/HeroAsset.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"

namespace Quorin {

// One hero of the character picker. Only an owned hero can be selected: a tap selects it, picks
// it for battle and tells the picker. The sign-in reward hero carries a banner until it is owned.
class ILvSelectCharacter : public engine::Component {
public:
    engine::Handle<engine::Image> previewActive;
    engine::Handle<engine::Image> previewInactive;
    engine::Handle<engine::Text> textName;
    engine::Handle<ItemNode> nodeActive;
    engine::Handle<engine::SceneObject> frameSelecting;
    engine::Handle<engine::SceneObject> bannerSignInReward;

    const std::shared_ptr<HeroAsset>& playerInfo() const { return playerInfo_; }
    bool ownedHero() const { return ownedHero_; }

    void setData(std::shared_ptr<HeroAsset> hero);
    void setSelecting(bool isSelecting);
    void onClick();

protected:
    // The sign-in reward hero may have been won since it was drawn.
    void onEnable() override;

private:
    std::shared_ptr<HeroAsset> playerInfo_;
    bool ownedHero_ = false;
};

}  // namespace Quorin
