#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The offer of a purchasable package (the starter pack). A bare popup until its screen is built.
class PopupBuyIapPackage : public Popup {};

}  // namespace Quorin
