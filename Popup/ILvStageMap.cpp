/*
 * Titles one chapter and builds its stage nodes along the map's path. For each stage, setData has
 * createNodeOnPath make and place an object, then hands the node a partial stage record to
 * complete.
 */
#include "Popup/ILvStageMap.h"

#include "Engine/SceneObject.h"
#include "Engine/SplinePath.h"
#include "Engine/Text.h"
#include "Framework/Utility/StringUtility.h"
#include "Popup/ILvNodeStage.h"

namespace Quorin {

engine::SceneObject* ILvStageMap::createNodeOnPath(const engine::SceneObject& prefab, engine::SceneObject& parent,
                                                   const engine::SplinePath* path, std::int32_t j, std::int32_t n) {
    engine::SceneObject* object = engine::SceneObject::instantiate(prefab, &parent).get();
    // With 3 nodes the places are 0.25, 0.5 and 0.75 of the path; without a path the copy keeps
    // its own position.
    if (path) object->setPosition(path->evaluate(placeOnPath(j, n)));
    return object;
}

void ILvStageMap::setData(std::int32_t mapIndex, const MapInfo& mapInfo, const engine::SceneObject& prefabNodeStage) {
    if (engine::Text* chapter = textChapter.get()) chapter->text = StringUtility::FormatString(kChapterFormat, mapIndex + 1);
    if (engine::Text* name = textMapName.get()) name->text = mapInfo.name;
    for (std::int32_t j = 0; j < mapInfo.stageCount; ++j) {
        engine::SceneObject* object =
            createNodeOnPath(prefabNodeStage, *owner(), splineComputer.get(), j, mapInfo.stageCount);
        auto* node = object->getComponent<ILvNodeStage>();
        // An object without the node component stays in the scene but isn't filled or listed.
        if (!node) continue;
        StageInfo info;
        info.mapIndex = mapIndex;
        info.indexInMap = j;
        // Ids count from 1 and indexes from 0, so map index 0 has id 1 and is titled Chapter 1.
        info.mapId = mapIndex + 1;
        node->setData(info);
        listNodeStage_.emplace_back(node);
    }
}

}  // namespace Quorin
