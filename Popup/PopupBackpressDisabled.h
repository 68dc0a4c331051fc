#pragma once

#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// A popup that exists to swallow the back key. A bare popup until its screen is built.
class PopupBackpressDisabled : public Popup {
public:
    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }
};

}  // namespace Quorin
