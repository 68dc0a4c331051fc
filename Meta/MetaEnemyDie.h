#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/ObjectPooler.h"

namespace Quorin {

// A death effect at the centre point of each enemy that dies. The pooled effect plays and hides
// itself. Subscribed to deaths while enabled.
class MetaEnemyDie : public engine::Component, public EventListener<OnEnemyDie> {
public:
    engine::Handle<ObjectPooler> fxPooler;

    void OnEvent(OnEnemyDie e) override;

protected:
    void onEnable() override { EventListening::StartEventListener<OnEnemyDie>(this); }
    void onDisable() override { EventListening::StopEventListener<OnEnemyDie>(this); }
};

}  // namespace Quorin
