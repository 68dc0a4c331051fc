#pragma once

#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The notice of a newly gained card; the back key is refused. A bare popup until its screen is
// built.
class PopupNewCard : public Popup {
public:
    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }
};

}  // namespace Quorin
