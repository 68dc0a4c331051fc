#pragma once

#include <string>

namespace Quorin {

struct PersistenceContent;

// The battle scene and the templates it is made from. The scene holds the director, the main
// player with its shooting point, the map and enemy containers, the in-battle content holder, the
// four reflection walls, the enemy-limit counter and the wave-bonus controller; the director
// makes the stage map from its template when the scene starts.
//
// Templates are built from the content records: one stage map per road ("StageMaps/StageMap_<map
// id>": the map with its closed road and facing zones; a path already registered is left as it
// is) and one enemy per enemy record (EnemyTemplates).
class BattleScene {
public:
    // Registers the templates and the scene under SceneNames::battle.
    static void registerScene();
    static void registerTemplates(const PersistenceContent& content);
    // Builds the scene's objects in the current scene.
    static void build();
};

}  // namespace Quorin
