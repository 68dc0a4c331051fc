#pragma once

#include <string>
#include <string_view>

namespace Quorin {

// The game's scenes, registered with the engine by name.
class GameScenes {
public:
    // Holds the initializer; later the loader and the popup hub join it.
    static constexpr std::string_view firstScene = "Loading";

    // Registers every scene; returns the first scene's name, for the host to load.
    static std::string registerAll();
};

}  // namespace Quorin
