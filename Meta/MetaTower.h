#pragma once

#include "Framework/Ui/MetaPopupEntrance.h"
#include "Popup/PopupTower.h"

namespace Quorin {

// The lobby's entrance to the tower screen.
class MetaTower : public MetaPopupEntrance<PopupTower> {};

}  // namespace Quorin
