#pragma once

#include "Popup/PopupTraitResearch.h"

namespace Quorin {

// The spell research tree; its template sets the type.
class PopupResearchSpell : public PopupTraitResearch {};

}  // namespace Quorin
