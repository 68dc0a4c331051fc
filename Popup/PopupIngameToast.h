#pragma once

#include <string>

#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Popup/PopupBackpressDisabled.h"

namespace Quorin {

// A short in-battle message; it closes itself `lifeTime` game seconds after it opened (a new
// message while it shows starts the time again). The back key is refused.
class PopupIngameToast : public PopupBackpressDisabled {
public:
    engine::Handle<engine::Text> textContent;
    float lifeTime = 2;

    std::string message;

    void setData(const std::string& text);

    void Open() override;
};

}  // namespace Quorin
