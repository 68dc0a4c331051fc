#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The collection screen. A bare popup until its screen is built.
class PopupCollection : public Popup {};

}  // namespace Quorin
