#pragma once

#include "Framework/Ui/UiResource.h"

namespace Quorin {

// The counter of the player's magic runes.
class UiResourceMagicRune : public UiResource<UiResourceMagicRune> {};

}  // namespace Quorin
