/*
 * Lists the registered towers as rows copied from one prefab and keeps the effect text in step
 * with the current pick. The rows are built on the first frame; after that, equipping a tower
 * stores its id, rewrites the text, refreshes the rows and only then tells listeners.
 */
#include "Popup/PopupTower.h"

#include "AssetData/PersistenceAsset.h"
#include "Engine/LayoutGroup.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Helper/TowerManager.h"
#include "Popup/ILvTower.h"

namespace Quorin {

void PopupTower::onFirstFrame() {
    listRows.clear();
    const PersistenceAsset* registry = PersistenceAsset::instance();
    const engine::SceneObject* original = prefabItem.get();
    engine::SceneObject* list = layoutListItem.get();
    if (registry && original && list) {
        for (const auto& tower : registry->listTower) {
            if (!tower) continue;
            engine::Handle<engine::SceneObject> copy = engine::SceneObject::instantiate(*original, list);
            copy->setActive(true);
            if (auto* row = copy->getComponent<ILvTower>()) {
                row->setData(tower);
                listRows.emplace_back(row);
            }
        }
        // Sized after the rows exist, then shifted so the list's top meets the viewport's: with a
        // viewport of 1000 and a list of 1400, y becomes -200.
        if (auto* group = list->getComponent<engine::LayoutGroup>()) {
            list->rect().size.y = group->preferredSize().y;
            list->setAnchoredPosition({list->anchoredPosition().x, (viewportHeight - list->rect().size.y) / 2});
            group->layout();
        }
    }
    if (TowerManager::sCurrentPick)
        if (auto picked = TowerManager::getTowerAsset(TowerManager::sCurrentPick->currentId)) updateTextEffect(*picked);
}

void PopupTower::equipTower(const TowerAsset& towerAsset) {
    // A tower that is not owned changes nothing and raises no event.
    if (!TowerManager::sCurrentPick || !TowerManager::sLevel || !TowerManager::sLevel->isOwned(towerAsset.id)) return;
    TowerManager::sCurrentPick->setId(towerAsset.id);
    updateTextEffect(towerAsset);
    updateUiAllItems();
    EventBus::TriggerEvent(OnTowerChangedEvent{});
}

void PopupTower::updateTextEffect(const TowerAsset& asset) {
    if (engine::Text* text = textEffect.get()) text->text = TowerManager::getStringTowerEffect(asset);
}

void PopupTower::updateUiAllItems() {
    for (const auto& row : listRows)
        if (row) row->updateUi();
}

}  // namespace Quorin
