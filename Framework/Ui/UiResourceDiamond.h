#pragma once

#include "Framework/Ui/UiResourceVisual.h"

namespace Quorin {

// The counter of the player's diamonds.
class UiResourceDiamond : public UiResourceVisual<UiResourceDiamond> {};

}  // namespace Quorin
