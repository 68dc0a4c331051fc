#pragma once

#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace engine {
class SceneObject;
}

namespace Quorin {

// The picked tower's model in the lobby, made again whenever another tower is picked (when
// enabled and on OnTowerChangedEvent, listening while enabled).
class UiCurrentPickTower : public engine::Component, public EventListener<OnTowerChangedEvent> {
public:
    // Authored.
    engine::Handle<engine::SceneObject> container;

    std::int32_t shownTowerId = 0;
    engine::Handle<engine::SceneObject> model;

    void refresh();
    void OnEvent(OnTowerChangedEvent e) override;

protected:
    void onEnable() override;
    void onDisable() override { EventListening::StopEventListener<OnTowerChangedEvent>(this); }
};

}  // namespace Quorin
