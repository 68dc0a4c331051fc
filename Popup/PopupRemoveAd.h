#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The offer of the ad-free purchase. A stand-in that keeps its data until its screen is built.
class PopupRemoveAd : public Popup {
public:
    // The game raised the offer by itself (true) rather than the player opening it.
    bool isActiveAsking = false;

    void setData(bool activeAsking) { isActiveAsking = activeAsking; }
};

}  // namespace Quorin
