#pragma once

#include "Engine/Component.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// The lobby's remove-ads button: opens the ad-free offer; gone once ads are removed (a second
// after the purchase).
class StopAdMeta : public engine::Component, public EventListener<PurchaseSuccessEvent> {
public:
    static constexpr float kDestroyDelay = 1;

    void onClick();
    void OnEvent(PurchaseSuccessEvent e) override;

protected:
    void onFirstFrame() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Quorin
