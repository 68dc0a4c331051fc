#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The daily deal screen. A bare popup until its screen is built.
class PopupDailyDeal : public Popup {};

}  // namespace Quorin
