#pragma once

#include "Framework/Ui/UiResource.h"

namespace Quorin {

// The counter of the player's stamina.
class UiResourceStamina : public UiResource<UiResourceStamina> {
public:
    // Opens the buy-stamina popup.
    void onClick() override;
};

}  // namespace Quorin
