#pragma once

#include "Framework/Ui/UiResource.h"

namespace Quorin {

// The counter of the player's golden keys.
class UiResourceGoldenKey : public UiResource<UiResourceGoldenKey> {};

}  // namespace Quorin
