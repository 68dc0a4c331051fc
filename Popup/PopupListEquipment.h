#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The in-battle list of equipment. A bare popup until its screen is built.
class PopupListEquipment : public Popup {};

}  // namespace Quorin
