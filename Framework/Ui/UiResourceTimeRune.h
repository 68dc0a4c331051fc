#pragma once

#include "Framework/Ui/UiResource.h"

namespace Quorin {

// The counter of the player's time runes.
class UiResourceTimeRune : public UiResource<UiResourceTimeRune> {};

}  // namespace Quorin
