#pragma once

#include "Framework/Ui/UiResource.h"

namespace Quorin {

// The counter of the player's stamina.
class UiResourceStamina : public UiResource<UiResourceStamina> {
public:
    int getValue() const override;
    // Opens the buy-stamina popup.
    void onClick() override;

protected:
    // The store redraws this kind from now on.
    void onCreate() override;
};

}  // namespace Quorin
