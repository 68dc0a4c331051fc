/*
 * Draws a research tree as a list of nodes and finds the live popup for a tree type. Creation
 * records the popup in a shared map, and the first frame hands the root asset to the root node.
 * Nodes past the root come from createNode, and the list is then resized to fit them.
 */
#include "Popup/PopupTraitResearch.h"

#include "AssetData/PersistenceAsset.h"
#include "Engine/LayoutGroup.h"
#include "Engine/SceneObject.h"
#include "Popup/ILvTraitResearch.h"

namespace Quorin {

PopupTraitResearch* PopupTraitResearch::instance(ResearchType type) {
    const auto found = instances_.find(type);
    return found == instances_.end() ? nullptr : found->second.get();
}

void PopupTraitResearch::onCreate() {
    Popup::onCreate();
    // A later popup of the same type takes over the entry; researchType must be set before
    // creation.
    instances_[researchType] = this;
}

void PopupTraitResearch::onFirstFrame() { updateUiOnResearched(); }

void PopupTraitResearch::updateUiOnResearched() {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    ILvTraitResearch* root = rootItem.get();
    if (!registry || !root) return;
    // Numbering restarts at each rebuild instead of running on from the last.
    idCounter = 0;
    root->popup = this;
    root->depth = 0;
    root->setData(researchType == ResearchType::Spell ? registry->researchSpellRootAsset
                                                      : registry->researchHeroRootAsset,
                  idCounter, true);
    fitLayout();
}

ILvTraitResearch* PopupTraitResearch::createNode(std::int32_t depth) {
    const engine::SceneObject* original = prefabNode.get();
    engine::SceneObject* list = layout.get();
    if (!original || !list) return nullptr;
    engine::Handle<engine::SceneObject> copy = engine::SceneObject::instantiate(*original, list);
    copy->setActive(true);
    auto* node = copy->getComponent<ILvTraitResearch>();
    if (!node) return nullptr;
    node->popup = this;
    node->depth = depth;
    node->indent();
    return node;
}

// The list is as tall as its nodes, its top at the top of the view.
void PopupTraitResearch::fitLayout() {
    engine::SceneObject* list = layout.get();
    if (!list) return;
    auto* group = list->getComponent<engine::LayoutGroup>();
    if (!group) return;
    list->rect().size.y = group->preferredSize().y;
    // Measured between centres: a view of 1000 and a list of 1600 give y = -300, so the list's
    // top, 800 above its centre, lands at 500, the view's top.
    list->setAnchoredPosition({list->anchoredPosition().x, (viewportHeight - list->rect().size.y) / 2});
    group->layout();
}

}  // namespace Quorin
