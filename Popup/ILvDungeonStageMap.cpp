/*
 * Rebuilds the stage nodes of one dungeon map, spreading them along the map's path with the helper
 * of the world maps.
 */
#include "Popup/ILvDungeonStageMap.h"

#include "Engine/SceneObject.h"
#include "Engine/SplinePath.h"
#include "Popup/ILvNodeDungeon.h"
#include "Popup/ILvStageMap.h"

namespace Quorin {

void ILvDungeonStageMap::setData(std::int32_t mapIndex, const DungeonMapInfo& mapInfo,
                                 const engine::SceneObject& prefabNodeStage) {
    // A handle may be empty if its node is already gone, so each is checked before it is
    // destroyed.
    for (const auto& node : listNodeStage_)
        if (ILvNodeDungeon* n = node.get()) engine::SceneObject::destroy(n->owner());
    listNodeStage_.clear();
    for (std::int32_t j = 0; j < mapInfo.stageCount; ++j) {
        engine::SceneObject* object =
            ILvStageMap::createNodeOnPath(prefabNodeStage, *owner(), splineComputer.get(), j, mapInfo.stageCount);
        auto* node = object->getComponent<ILvNodeDungeon>();
        if (!node) continue;
        // Both the map and stage indices are passed on; stages count from 0.
        node->setData(mapIndex, j);
        listNodeStage_.emplace_back(node);
    }
}

}  // namespace Quorin
