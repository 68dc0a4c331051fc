#pragma once

#include "Engine/Component.h"
#include "Engine/Routine.h"

namespace Quorin {

// The battle scene's starter of the gameplay tutorial: when it starts it asks the popup hub for
// the one-time tutorial over the scene's local canvas; when the tutorial was presented already,
// its object is removed 0.1 s (game time) later.
class MetaTutorialGameplay : public engine::Component {
public:
    static constexpr double kRemoveSeconds = 0.1;

protected:
    void onFirstFrame() override;

private:
    static engine::Routine removeLater(MetaTutorialGameplay* self);
};

}  // namespace Quorin
