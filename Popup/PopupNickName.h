#pragma once

#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The nickname screen; a name must be chosen, so the back key is refused. A bare popup until its
// screen is built.
class PopupNickName : public Popup {
public:
    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }
};

}  // namespace Quorin
