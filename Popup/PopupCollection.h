#pragma once

#include "Engine/Object.h"
#include "Framework/Ui/PopupSingleton.h"

namespace engine {
class SceneObject;
}

namespace Quorin {

class PanelCollection;

// The hero, relic and combination collections, one tab panel each; the hero panel opens first.
// A panel builds its rows the first time it is shown.
class PopupCollection : public PopupSingleton<PopupCollection> {
public:
    // Authored.
    engine::Handle<PanelCollection> panelHero;
    engine::Handle<PanelCollection> panelRelic;
    engine::Handle<PanelCollection> panelCombination;
    engine::Handle<engine::SceneObject> prefabCell;  // a UiCollectionCell

protected:
    void onFirstFrame() override;
};

}  // namespace Quorin
