#pragma once

#include "Engine/Component.h"

namespace Quorin {

// For a button's press event: the sound manager's click, when there is a sound manager.
class ButtonSoundAgent : public engine::Component {
public:
    void play();
};

}  // namespace Quorin
