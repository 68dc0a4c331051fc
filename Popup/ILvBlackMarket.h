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
// commit, written before its reward list shows. A tap sells only what the store offers now: with
// the window closed, or the row's offer no longer the store's (a new window, a reroll), nothing is
// charged and the market is redrawn from the store (the popup closes with a closed window).
class ILvBlackMarket : public engine::Component {
public:
    engine::Handle<ItemNode> nodeIconDiamond_Gold;  // positive: the diamond price icon
    engine::Handle<engine::SceneObject> itemResourceContainer;
    engine::Handle<ButtonText> buttonPrice;
    engine::Handle<engine::SceneObject> markerSoldOut;

    BlackMarketPackageItem packageItem;
    int itemIndex = -1;
    engine::DateTime showUpTime;  // the window the offer was drawn in
    RewardType rewardType = RewardType::Hero;
    engine::Handle<ItemResource> rewardIcon;

    // Earlier icons are removed first.
    void setData(const BlackMarketPackageItem& item, int index);
    void refreshPurchased();
    void onClick();
    // The store's window is open and still offers this row's offer.
    bool isOnSale() const;
};

}  // namespace Quorin
