#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Helper/StageProgress.h"

namespace engine {
class SceneObject;
class SplinePath;
class Text;
}  // namespace engine

namespace Quorin {

class ILvNodeStage;

// One chapter of the world: its title, its name and its stages placed along its path, evenly
// spaced with a gap before the first and after the last.
class ILvStageMap : public engine::Component {
public:
    static constexpr std::string_view kChapterFormat = "Chapter {0}";

    // Authored.
    engine::Handle<engine::SplinePath> splineComputer;
    engine::Handle<engine::Text> textChapter;
    engine::Handle<engine::Text> textMapName;

    // Creates one node per stage from `prefabNodeStage` under the map.
    void setData(std::int32_t mapIndex, const MapInfo& mapInfo, const engine::SceneObject& prefabNodeStage);
    const std::vector<engine::Handle<ILvNodeStage>>& listNodeStage() const { return listNodeStage_; }

    // Where the j-th of n nodes sits along a path: (j + 1) / (n + 1) of its length.
    static float placeOnPath(std::int32_t j, std::int32_t n) {
        return static_cast<float>(j + 1) / static_cast<float>(n + 1);
    }
    // A copy of `prefab` under `parent`, placed there on `path` (when there is one).
    static engine::SceneObject* createNodeOnPath(const engine::SceneObject& prefab, engine::SceneObject& parent,
                                                 const engine::SplinePath* path, std::int32_t j, std::int32_t n);

private:
    std::vector<engine::Handle<ILvNodeStage>> listNodeStage_;
};

}  // namespace Quorin
