#pragma once

#include <map>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// Shows the lobby HUD block of the current page: on each UpdateLobbyHudEvent exactly the block
// under that event's key is active. Listens while enabled.
class HudDirector : public engine::Component, public EventListener<UpdateLobbyHudEvent> {
public:
    std::map<LobbyHudKind, engine::Handle<engine::SceneObject>> mapHud;

    void OnEvent(UpdateLobbyHudEvent e) override;

protected:
    void onEnable() override { EventListening::StartEventListener<UpdateLobbyHudEvent>(this); }
    void onDisable() override { EventListening::StopEventListener<UpdateLobbyHudEvent>(this); }
};

}  // namespace Quorin
