#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The quick reward screen. A bare popup until its screen is built.
class PopupQuickReward : public Popup {};

}  // namespace Quorin
