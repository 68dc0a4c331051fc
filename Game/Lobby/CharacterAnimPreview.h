#pragma once

#include "Engine/Component.h"

namespace Quorin {

// The component on the root of each character animation preview template (idle and run). Its
// playback comes with the lobby; for now it is only the type that the catalog hands out.
class CharacterAnimPreview : public engine::Component {};

}  // namespace Quorin
