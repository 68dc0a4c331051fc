#pragma once

#include "Framework/Ui/PopupSingleton.h"

namespace Quorin {

// The tower screen. A bare popup until its screen is built.
class PopupTower : public PopupSingleton<PopupTower> {};

}  // namespace Quorin
