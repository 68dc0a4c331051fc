#pragma once

#include <string_view>

#include "Engine/Component.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// Opens the elite or boss banner when such an enemy spawns. Subscribed to spawns while enabled.
class MetaBossAppearance : public engine::Component, public EventListener<OnEnemySpawnedEvent> {
public:
    static constexpr std::string_view kEliteTitle = "An elite approaches!";
    static constexpr std::string_view kBossTitle = "The boss has arrived!";

    void OnEvent(OnEnemySpawnedEvent e) override;

protected:
    void onEnable() override { EventListening::StartEventListener<OnEnemySpawnedEvent>(this); }
    void onDisable() override { EventListening::StopEventListener<OnEnemySpawnedEvent>(this); }
};

}  // namespace Quorin
