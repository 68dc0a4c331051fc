#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The stamina purchase screen. A bare popup until its screen is built.
class PopupBuyStamina : public Popup {};

}  // namespace Quorin
