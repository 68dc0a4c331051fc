#pragma once

#include <string>

namespace Quorin {

// A skeletal animation by name with its playback speed factor (players and enemy models).
struct ScaledSkeletalAnimation {
    std::string animationName;
    float timeScale = 1;
};

}  // namespace Quorin
