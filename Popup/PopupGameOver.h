#pragma once

#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The end of a lost run, a shell: its buttons do nothing and its fields are not read. The back
// key is refused.
class PopupGameOver : public Popup {
public:
    int coinRewardAmount = 0;
    bool touchLocked = false;

    void onClickButtonRestart() {}
    void onClickButtonHome() {}

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }
};

}  // namespace Quorin
