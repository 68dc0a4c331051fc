#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The attendance event screen, from its 7-day and 14-day templates. A bare popup until its screen
// is built.
class PopupEventAttendance : public Popup {};

}  // namespace Quorin
