/*
 * Switches the collection screen's tabs and fills a tab's list when it is first selected. A static
 * handle shared by the panels names the one shown; onClick hides that panel, puts itself in the
 * handle and builds its rows if it has none yet.
 */
#include "Popup/PanelCollection.h"

#include <utility>

#include "Engine/LayoutGroup.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/ItemNode.h"
#include "Popup/ILvCollection.h"
#include "Popup/PopupCollection.h"

namespace Quorin {

// Call it before the first selection, since the rows are made once from the list held then.
// Returns the panel for chaining.
PanelCollection& PanelCollection::setData(std::vector<std::shared_ptr<CollectionAsset>> collections) {
    listCollection = std::move(collections);
    return *this;
}

void PanelCollection::onClick() {
    if (isActive()) return;
    if (PanelCollection* previous = selectedPanel_.get()) {
        if (ItemNode* tab = previous->nodeTabSelected.get()) tab->setPositive(false);
        if (engine::SceneObject* root = previous->panelRoot.get()) root->setActive(false);
    }
    selectedPanel_ = this;
    if (ItemNode* tab = nodeTabSelected.get()) tab->setPositive(true);
    if (engine::SceneObject* root = panelRoot.get()) root->setActive(true);
    if (!isBuilt) build();
}

void PanelCollection::build() {
    isBuilt = true;
    const engine::SceneObject* original = prefabItem.get();
    engine::SceneObject* list = layout.get();
    const PopupCollection* popup = PopupCollection::instance();
    if (!original || !list) return;
    for (const auto& collection : listCollection) {
        if (!collection) continue;
        engine::Handle<engine::SceneObject> copy = engine::SceneObject::instantiate(*original, list);
        copy->setActive(true);
        if (auto* row = copy->getComponent<ILvCollection>()) row->setData(*collection, popup ? popup->prefabCell.get() : nullptr);
    }
    if (auto* group = list->getComponent<engine::LayoutGroup>()) {
        // The height must be known before the position. A viewport of 1000 and rows of 1600 give y
        // = -300, which puts a centred list's top at -300 + 800 = 500, level with the viewport's
        // top.
        list->rect().size.y = group->preferredSize().y;
        list->setAnchoredPosition({list->anchoredPosition().x, (viewportHeight - list->rect().size.y) / 2});
        group->layout();
    }
}

}  // namespace Quorin
