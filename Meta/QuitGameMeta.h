#pragma once

#include "Engine/Component.h"

namespace Quorin {

// A marker of the lobby scene, without behaviour.
class QuitGameMeta : public engine::Component {};

}  // namespace Quorin
