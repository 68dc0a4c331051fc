#pragma once

#include <string_view>

namespace Quorin {

// The names the game's scenes are registered under (GameScenes).
struct SceneNames {
    // Holds the initializer, the popup hub and the loader.
    static constexpr std::string_view first = "Loading";
    // The main scene: the lobby.
    static constexpr std::string_view lobby = "Lobby";
    // Registered by the battle scene's builder.
    static constexpr std::string_view battle = "Battle";
};

}  // namespace Quorin
