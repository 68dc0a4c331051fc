#pragma once

#include "Engine/Component.h"

namespace Quorin {

// The settings button: opens the settings popup. Content wires its button's click to onClick.
class UiButtonSetting : public engine::Component {
public:
    void onClick();
};

}  // namespace Quorin
