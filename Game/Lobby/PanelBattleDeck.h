#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Game/Lobby/ILvBattleDeck.h"

namespace Quorin {

// The battle deck's cards. It hears OnFormationIdChangedEvent while enabled and leaves its cards
// as they are: nothing raises that event.
class PanelBattleDeck : public engine::Component, public EventListener<OnFormationIdChangedEvent> {
public:
    std::vector<engine::Handle<ILvBattleDeck>> listItemHero;

    void OnEvent(OnFormationIdChangedEvent) override {}

protected:
    void onEnable() override { EventListening::StartEventListener<OnFormationIdChangedEvent>(this); }
    void onDisable() override { EventListening::StopEventListener<OnFormationIdChangedEvent>(this); }
};

}  // namespace Quorin
