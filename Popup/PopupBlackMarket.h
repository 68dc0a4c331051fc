#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The black market screen. A bare popup until its screen is built.
class PopupBlackMarket : public Popup {};

}  // namespace Quorin
