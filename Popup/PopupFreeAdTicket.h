#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The free-ad-ticket screen. A bare popup until its screen is built.
class PopupFreeAdTicket : public Popup {};

}  // namespace Quorin
