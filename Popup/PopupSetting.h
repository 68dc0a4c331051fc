#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The settings screen. A bare popup until its screen is built.
class PopupSetting : public Popup {};

}  // namespace Quorin
