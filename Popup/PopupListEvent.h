#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The list of events. A bare popup until its screen is built.
class PopupListEvent : public Popup {};

}  // namespace Quorin
