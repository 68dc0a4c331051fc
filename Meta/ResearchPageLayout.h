#pragma once

namespace engine {
class SceneObject;
}

namespace Quorin {

// What the lobby shows of research, soul rituals, towers and collections: the Research page's
// entrances to the two trees, the four rituals and the summary of their bonuses; on the World
// page the picked tower with the entrances to the tower and collection screens.
class ResearchPageLayout {
public:
    static void buildResearchPage(engine::SceneObject& page);
    static void buildTowerAndCollection(engine::SceneObject& page);
    // The lobby's tower models (Towers/<id>), one per tower of the content, each registered once.
    static void registerTowerModels();
};

}  // namespace Quorin
