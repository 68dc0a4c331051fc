#pragma once

#include "Engine/Component.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// The lobby's starter-pack button: opens the starter-pack offer. A purchase changes nothing here.
class MetaStarterPack : public engine::Component, public EventListener<PurchaseSuccessEvent> {
public:
    void onClick();
    void OnEvent(PurchaseSuccessEvent) override {}

protected:
    void onEnable() override { EventListening::StartEventListener<PurchaseSuccessEvent>(this); }
    void onDisable() override { EventListening::StopEventListener<PurchaseSuccessEvent>(this); }
};

}  // namespace Quorin
