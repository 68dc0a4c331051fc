#pragma once

#include "Framework/Ui/Popup.h"

namespace Quorin {

// The hero research tree. A bare popup until its screen is built.
class PopupResearchHero : public Popup {};

}  // namespace Quorin
