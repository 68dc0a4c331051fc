#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/ItemResource.h"
#include "Helper/BlackMarketStore.h"

namespace Quorin {

// One offer of the black market: its hero or relic, its price in diamonds or gold, and its sold-out
// mark once bought. A purchase (the price, the quests' steps, the sold mark and the cards) is one
// commit, written before its reward list shows.
class ILvBlackMarket : public engine::Component {
public:
    engine::Handle<ItemNode> nodeIconDiamond_Gold;  // positive: the diamond price icon
    engine::Handle<engine::SceneObject> itemResourceContainer;
    engine::Handle<ButtonText> buttonPrice;
    engine::Handle<engine::SceneObject> markerSoldOut;

    BlackMarketPackageItem packageItem;
    int itemIndex = -1;
    RewardType rewardType = RewardType::Hero;
    engine::Handle<ItemResource> rewardIcon;

    // Earlier icons are removed first.
    void setData(const BlackMarketPackageItem& item, int index);
    void refreshPurchased();
    void onClick();
};

}  // namespace Quorin
