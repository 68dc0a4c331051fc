#pragma once

#include <string>
#include <vector>

namespace Quorin {

// The game's scenes, registered with the engine under their names (SceneNames).
class GameScenes {
public:
    // Registers every scene and the popup templates; returns the first scene's name, for the host
    // to load.
    static std::string registerAll();

    // What the first scene holds besides the loading screen, all of it kept across scene loads:
    // the initializer with the session record, the sound manager and the popup hub.
    static void buildPersistentServices();

    // Reads the content pack into the game's registry (PersistenceAsset::instance). False, with
    // every problem found, when the pack is broken: the game must not start on half of it.
    static bool loadContent(std::vector<std::string>& errors);
    // What the loader does on entering the game: the day's login counts as a quest step.
    static void countLogin();
};

}  // namespace Quorin
