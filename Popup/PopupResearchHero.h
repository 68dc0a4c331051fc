#pragma once

#include "Popup/PopupTraitResearch.h"

namespace Quorin {

// The hero research tree; its template sets the type.
class PopupResearchHero : public PopupTraitResearch {};

}  // namespace Quorin
