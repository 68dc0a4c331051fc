#pragma once

#include "Engine/Object.h"
#include "Framework/Ui/ItemNode.h"
#include "Popup/PopupBuyIapPackage.h"

namespace Quorin {

// The offer of the ad-free purchase, in its asking form when the game raises it by itself (after
// every third ad) rather than the player opening it.
class PopupRemoveAd : public PopupBuyIapPackage {
public:
    engine::Handle<ItemNode> nodeActiveAsking;
    bool isActiveAsking = false;

    PopupRemoveAd() { packageType = PackageType::AdFree; }

    void setData(bool activeAsking);
};

}  // namespace Quorin
