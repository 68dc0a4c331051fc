#pragma once

#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The first-run story; it is left only through its start button, so the back key is refused. A bare
// popup until its screen is built.
class PopupStory : public Popup {
public:
    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }
};

}  // namespace Quorin
