#pragma once

#include <memory>
#include <vector>

#include "AssetData/CollectionAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"

namespace engine {
class SceneObject;
}

namespace Quorin {

class ItemNode;

// One tab of the collection screen: its tab button and the list of its collections, built on
// its first selection and kept while the popup lives.
class PanelCollection : public engine::Component {
public:
    // Authored.
    engine::Handle<engine::SceneObject> panelRoot;
    engine::Handle<ItemNode> nodeTabSelected;
    engine::Handle<engine::SceneObject> prefabItem;  // an ILvCollection row
    engine::Handle<engine::SceneObject> layout;
    float viewportHeight = 0;

    std::vector<std::shared_ptr<CollectionAsset>> listCollection;
    bool isBuilt = false;

    static PanelCollection* selectedPanel() { return selectedPanel_.get(); }

    PanelCollection& setData(std::vector<std::shared_ptr<CollectionAsset>> collections);
    // Selects this tab unless it is the one shown.
    void onClick();
    bool isActive() const { return selectedPanel_.get() == this; }

private:
    void build();

    static inline engine::Handle<PanelCollection> selectedPanel_;
};

}  // namespace Quorin
