#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The daily reward screen. A bare popup until its screen is built.
class PopupDailyReward : public Popup {};

}  // namespace Quorin
