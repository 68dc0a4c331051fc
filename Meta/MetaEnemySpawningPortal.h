#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/ObjectPooler.h"

namespace Quorin {

// A portal effect where each enemy spawns. The pooled effect plays and hides itself. Subscribed to
// spawns while enabled.
class MetaEnemySpawningPortal : public engine::Component, public EventListener<OnEnemySpawnedEvent> {
public:
    engine::Handle<ObjectPooler> poolerPortal;

    void OnEvent(OnEnemySpawnedEvent e) override {
        if (ObjectPooler* pool = poolerPortal.get()) pool->pullObjectNSetPosition(e.position, true);
    }

protected:
    void onEnable() override { EventListening::StartEventListener<OnEnemySpawnedEvent>(this); }
    void onDisable() override { EventListening::StopEventListener<OnEnemySpawnedEvent>(this); }
};

}  // namespace Quorin
