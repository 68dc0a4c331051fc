#pragma once

#include <string>
#include <string_view>

namespace Quorin {

// The game's scenes, registered with the engine by name.
class GameScenes {
public:
    // Holds the initializer and the popup hub; later the loader joins them.
    static constexpr std::string_view firstScene = "Loading";

    // Registers every scene and the popup templates; returns the first scene's name, for the host
    // to load.
    static std::string registerAll();
};

}  // namespace Quorin
