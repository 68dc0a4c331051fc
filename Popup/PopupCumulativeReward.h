#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The cumulative reward screen. A bare popup until its screen is built.
class PopupCumulativeReward : public Popup {};

}  // namespace Quorin
