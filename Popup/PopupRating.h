#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The rating request. A bare popup until its screen is built.
class PopupRating : public Popup {};

}  // namespace Quorin
