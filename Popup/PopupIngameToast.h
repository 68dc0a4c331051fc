#pragma once

#include <string>

#include "Framework/Ui/Popup.h"

namespace Quorin {

// An in-battle message. A stand-in that keeps its data until its screen is built.
class PopupIngameToast : public Popup {
public:
    std::string message;

    void setData(const std::string& text) { message = text; }
};

}  // namespace Quorin
