#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Helper/DungeonManager.h"

namespace engine {
class SceneObject;
class SplinePath;
}  // namespace engine

namespace Quorin {

class ILvNodeDungeon;

// One map of a dungeon: its stages placed along its path as on the world's maps.
class ILvDungeonStageMap : public engine::Component {
public:
    // Authored.
    engine::Handle<engine::SplinePath> splineComputer;

    // Creates one node per stage from `prefabNodeStage` under the map; nodes of an earlier call
    // are removed first, so the map never shows a stage twice.
    void setData(std::int32_t mapIndex, const DungeonMapInfo& mapInfo, const engine::SceneObject& prefabNodeStage);
    const std::vector<engine::Handle<ILvNodeDungeon>>& listNodeStage() const { return listNodeStage_; }

private:
    std::vector<engine::Handle<ILvNodeDungeon>> listNodeStage_;
};

}  // namespace Quorin
