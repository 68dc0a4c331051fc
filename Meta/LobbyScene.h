#pragma once

namespace Quorin {

// The lobby scene: the pager of the five pages under the top HUD of the current page and the
// bottom bar of page buttons, on a canvas laid out for the design width (1080) with its top and
// bottom rows held to the screen's edges; the page music, the lobby's shared records and the
// stamina regeneration. Nothing has art: every picture is a sprite name that the looks table draws.
class LobbyScene {
public:
    // Registers the scene under SceneNames::lobby.
    static void registerScene();
    // Builds the scene's objects in the current scene.
    static void build();
};

}  // namespace Quorin
