#pragma once

#include "Framework/Ui/MetaPopupEntrance.h"
#include "Popup/PopupTotalRitualEffect.h"

namespace Quorin {

// The Research page's entrance to the summary of every research and ritual bonus.
class UiTotalRitualEffect : public MetaPopupEntrance<PopupTotalRitualEffect> {};

}  // namespace Quorin
