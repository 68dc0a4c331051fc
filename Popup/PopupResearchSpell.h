#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The spell research tree. A bare popup until its screen is built.
class PopupResearchSpell : public Popup {};

}  // namespace Quorin
