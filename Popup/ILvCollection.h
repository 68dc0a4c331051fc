#pragma once

#include <string_view>

#include "AssetData/CollectionAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

class ItemNode;

// One collection: its level out of its maximum, what that level gives, what each level adds, and
// a cell per hero or relic with the level it needs for the next collection level.
class ILvCollection : public engine::Component {
public:
    static constexpr std::string_view kTitleFormat = "{0}  Lv.{1}/{2}";
    static constexpr std::string_view kIncrementFormat = "{0} per level";

    // Authored.
    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::Text> textEffect;
    engine::Handle<engine::Text> textEffectIncrement;
    engine::Handle<engine::SceneObject> cellContainer;
    engine::Handle<ItemNode> nodeUnlocked;

    // Cells are copied from prefabCell.
    void setData(const CollectionAsset& collection, const engine::SceneObject* prefabCell);
};

}  // namespace Quorin
