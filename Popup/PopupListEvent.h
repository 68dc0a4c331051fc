#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The list of events: one ILvEvent button per attendance event, which opens that event's screen.
class PopupListEvent : public Popup {};

}  // namespace Quorin
