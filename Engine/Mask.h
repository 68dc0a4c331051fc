#pragma once

#include "Engine/Component.h"

namespace engine {

// Clips what lies below its object to the object's rectangle: children outside it are neither
// drawn nor touched. The object's own image is drawn (it is the mask's shape). A scroll view clips
// its content to its viewport the same way.
class Mask : public Component {};

}  // namespace engine
