#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The quest screen. A bare popup until its screen is built.
class PopupQuest : public Popup {};

}  // namespace Quorin
