#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorin {

// The game's scenes, registered with the engine by name.
class GameScenes {
public:
    // Holds the initializer, the popup hub and the loader.
    static constexpr std::string_view firstScene = "Loading";
    // The main scene (the lobby), a bare stand-in until its pages are built.
    static constexpr std::string_view lobbyScene = "Lobby";
    // Registered by the battle's own scene builder.
    static constexpr std::string_view battleScene = "Battle";

    // Registers every scene and the popup templates; returns the first scene's name, for the host
    // to load.
    static std::string registerAll();

    // What the first scene holds besides the loading screen, all of it kept across scene loads:
    // the initializer with the session record, the sound manager and the popup hub.
    static void buildPersistentServices();

    // Reads the content pack into the game's registry (PersistenceAsset::instance). False, with
    // every problem found, when the pack is broken: the game must not start on half of it.
    static bool loadContent(std::vector<std::string>& errors);
};

}  // namespace Quorin
