#pragma once

#include "Framework/Ui/UiResourceVisual.h"

namespace Quorin {

// The counter of the player's gold.
class UiResourceCoin : public UiResourceVisual<UiResourceCoin> {};

}  // namespace Quorin
