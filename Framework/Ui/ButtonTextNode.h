#pragma once

#include <string>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Ui/ButtonText.h"

namespace Quorin {

// Two versions of one action (for example an enabled and a greyed one), one shown at a time.
class ButtonTextNode : public engine::Component {
public:
    engine::Handle<ButtonText> buttonPositive;
    engine::Handle<ButtonText> buttonNegative;

    void setText(const std::string& text);
    void setPositive(bool isPositive);
    void setInactive();
};

}  // namespace Quorin
