#pragma once

#include "Framework/Ui/UiResourceVisual.h"

namespace Quorin {

// The counter of the player's crystals.
class UiResourceCrystal : public UiResourceVisual<UiResourceCrystal> {};

}  // namespace Quorin
