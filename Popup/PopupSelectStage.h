#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The stage selection screen. A bare popup until its screen is built.
class PopupSelectStage : public Popup {};

}  // namespace Quorin
