#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorin {

// The game's scenes, registered with the engine by name.
class GameScenes {
public:
    // Holds the initializer and the popup hub; later the loader joins them.
    static constexpr std::string_view firstScene = "Loading";

    // Registers every scene and the popup templates; returns the first scene's name, for the host
    // to load.
    static std::string registerAll();

    // Reads the content pack into the game's registry (PersistenceAsset::instance). False, with
    // every problem found, when the pack is broken: the game must not start on half of it.
    static bool loadContent(std::vector<std::string>& errors);
};

}  // namespace Quorin
