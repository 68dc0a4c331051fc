#pragma once

#include "Framework/Ui/UiResourceVisual.h"

namespace Quorin {

// The counter of the player's diamonds.
class UiResourceDiamond : public UiResourceVisual<UiResourceDiamond> {
public:
    int getValue() const override;

protected:
    // The store redraws this kind from now on.
    void onCreate() override;
};

}  // namespace Quorin
