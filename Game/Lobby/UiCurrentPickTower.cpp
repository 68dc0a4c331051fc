/*
 * Keeps one model of the picked tower and rebuilds it when the picked id changes. Enabling
 * refreshes directly as well as listening, because a pick made while disabled is not heard here.
 */
#include "Game/Lobby/UiCurrentPickTower.h"

#include "Engine/SceneObject.h"
#include "Game/PrefabCatalog.h"
#include "Helper/TowerManager.h"

namespace Quorin {

void UiCurrentPickTower::onEnable() {
    EventListening::StartEventListener<OnTowerChangedEvent>(this);
    refresh();
}

void UiCurrentPickTower::OnEvent(OnTowerChangedEvent) { refresh(); }

void UiCurrentPickTower::refresh() {
    const PickedIdStore<TowerManager>* pick = TowerManager::sCurrentPick;
    if (!pick || shownTowerId == pick->currentId) return;
    if (engine::SceneObject* shown = model.get()) engine::SceneObject::destroy(shown);
    model = {};
    shownTowerId = pick->currentId;
    // Without an authored container the model hangs under this component's own object.
    engine::SceneObject* parent = container ? container.get() : owner();
    if (engine::Handle<engine::SceneObject> original = PrefabCatalog::getPrefabTower(shownTowerId))
        model = engine::SceneObject::instantiate(*original, parent);
}

}  // namespace Quorin
