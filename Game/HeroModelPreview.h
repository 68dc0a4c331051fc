#pragma once

#include "Engine/Component.h"

namespace Quorin {

// The component on the root of each hero model template (idle and attack animations). Its
// playback comes with the battle; for now it is only the type that the catalog hands out.
class HeroModelPreview : public engine::Component {};

}  // namespace Quorin
