#pragma once

#include "Framework/Utility/InitScript.h"

namespace Quorin {

// What the game's initializer starts, in order: the stores live above the initializer, so the
// game's first scene hands it this plan.
class GameStartupPlan {
public:
    // Taking it makes every data manager's singleton.
    static InitScript::StartupPlan make();
};

}  // namespace Quorin
