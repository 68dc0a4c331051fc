#pragma once

#include <string>

#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The in-battle notice of a boss; the back key is refused. A stand-in that keeps its data until its
// screen is built.
class PopupBossAppear : public Popup {
public:
    std::string title;

    void setData(const std::string& text) { title = text; }

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }
};

}  // namespace Quorin
