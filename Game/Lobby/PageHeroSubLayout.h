#pragma once

#include "Engine/Component.h"

namespace Quorin {

// One of the hero page's sub layouts, switched by its tabs (ButtonHeroTab).
class PageHeroSubLayout : public engine::Component {};

}  // namespace Quorin
