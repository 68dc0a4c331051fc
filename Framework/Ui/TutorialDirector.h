#pragma once

#include <functional>

#include "Engine/Component.h"

namespace Quorin {

// The root of a tutorial overlay made from a template. For now only what the popup hub sets on a
// one-time tutorial; its steps come with the overlay's own behaviour.
class TutorialDirector : public engine::Component {
public:
    // Runs when the tutorial has ended or was skipped.
    std::function<void()> onTutEndedOrSkipped;
};

}  // namespace Quorin
