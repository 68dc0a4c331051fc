#pragma once

#include <cstdint>
#include <map>

#include "Engine/Object.h"
#include "Framework/Ui/Popup.h"
#include "Helper/ResearchInfo.h"

namespace engine {
class SceneObject;
}

namespace Quorin {

class ILvTraitResearch;

// One research tree (hero or spell), drawn as its nodes in pre-order, each indented by its depth.
// Built at the first frame and again after every research; the node views are made from
// prefabNode the first time the tree's shape asks for them and reused afterwards.
class PopupTraitResearch : public Popup {
public:
    // Authored.
    ResearchType researchType = ResearchType::Hero;
    engine::Handle<ILvTraitResearch> rootItem;
    engine::Handle<engine::SceneObject> prefabNode;  // a node view, copied for every node past the root
    engine::Handle<engine::SceneObject> layout;      // the scrolled list the node views stand in
    float viewportHeight = 0;                         // the list's visible height, to keep its top in view

    std::int32_t idCounter = 0;

    // The tree popup of that type while it lives; none otherwise.
    static PopupTraitResearch* instance(ResearchType type);

    // Rebuilds the whole tree from the store's flags.
    void updateUiOnResearched();
    // A new node view at the end of the list (none without a template or list).
    ILvTraitResearch* createNode(std::int32_t depth);

protected:
    void onCreate() override;
    void onFirstFrame() override;

private:
    void fitLayout();

    static inline std::map<ResearchType, engine::Handle<PopupTraitResearch>> instances_;
};

}  // namespace Quorin
