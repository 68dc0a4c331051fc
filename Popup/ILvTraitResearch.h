#pragma once

#include <cstdint>
#include <vector>

#include "AssetData/ResearchAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Helper/ResearchInfo.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

class ItemNode;
class PopupTraitResearch;

// One node of a research tree: researched, researchable now (its parent researched) or locked.
// A tap opens its details, where it is bought.
class ILvTraitResearch : public engine::Component {
public:
    static constexpr float kIndentPerDepth = 70;
    static constexpr float kBodyX = -130;  // the body's x at depth 0

    // Authored.
    engine::Handle<ItemNode> nodeBgActive;
    engine::Handle<engine::SceneObject> coverLocked;
    engine::Handle<engine::SceneObject> framePrepare;
    engine::Handle<engine::Image> icon;
    engine::Handle<ItemNode> nodeLine;
    engine::Handle<engine::Text> textEffect;  // may be none
    engine::Handle<engine::SceneObject> body;  // what moves right by the depth
    std::vector<engine::Handle<ILvTraitResearch>> listChildItem;

    // Set by the tree that made the node.
    engine::Handle<PopupTraitResearch> popup;
    std::int32_t depth = 0;

    ResearchAsset researchAsset;
    std::int32_t id = 0;
    ResearchType researchType = ResearchType::Hero;
    bool isParentUnlocked = false;
    bool isUnlocked = false;

    // Numbers this node ++idRef, then its children in order (depth first), making child views
    // that are missing.
    void setData(const ResearchAsset& asset, std::int32_t& idRef, bool parentUnlocked);
    ILvTraitResearch& setIsParentUnlocked(bool parentUnlocked);
    void onClick();
    // Moves the body right by the depth.
    void indent();

private:
    void refresh();
};

}  // namespace Quorin
