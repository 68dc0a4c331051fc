#pragma once

#include "Engine/Component.h"

namespace Quorin {

// The component on the root of each spell's director template. Its attacks and levels come with
// the spells; for now it is only the type that the catalog hands out.
class SpellDirector : public engine::Component {};

}  // namespace Quorin
