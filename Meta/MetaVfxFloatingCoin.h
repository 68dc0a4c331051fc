#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/ObjectPooler.h"

namespace Quorin {

// A coin rising from each enemy that dies, at the enemy's position. A pooled copy that is a rising
// effect is shown from there; any other plays and hides itself. Subscribed to deaths while enabled.
class MetaVfxFloatingCoin : public engine::Component, public EventListener<OnEnemyDie> {
public:
    engine::Handle<ObjectPooler> fxPooler;

    void OnEvent(OnEnemyDie e) override;

protected:
    void onEnable() override { EventListening::StartEventListener<OnEnemyDie>(this); }
    void onDisable() override { EventListening::StopEventListener<OnEnemyDie>(this); }
};

}  // namespace Quorin
