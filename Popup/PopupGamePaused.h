#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The in-battle pause screen. A bare popup until its screen is built.
class PopupGamePaused : public Popup {};

}  // namespace Quorin
