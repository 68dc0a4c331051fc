#pragma once

#include "Engine/Component.h"
#include "Engine/Routine.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// The lobby's free-ad-ticket tracker: each rewarded ad that closes advances the watch-ad ticket
// until only its claim is left, a diamond purchase readies the purchase ticket, the counter's red
// notice follows what can be claimed (checked every 2 s), and the day's time played is saved when
// the application quits.
class FreeAdTicketMeta : public engine::Component,
                         public EventListener<AdActionEvent>,
                         public EventListener<PurchaseSuccessEvent> {
public:
    static constexpr double kTrackSeconds = 2;
    static constexpr int kOnlineSeconds = 1800;

    void OnEvent(AdActionEvent e) override;
    void OnEvent(PurchaseSuccessEvent e) override;
    // The red notice's rule.
    static bool hasTicketWaiting();
    // The day's online seconds, saved: this run's share of today added to today's total, or
    // starting today's total; nothing while the clock stands before the saved day.
    static void saveOnlineTime();

protected:
    void onEnable() override;
    void onDisable() override;
    void onFirstFrame() override;
    void onApplicationQuit() override { saveOnlineTime(); }

private:
    static engine::Routine trackProgress(FreeAdTicketMeta* self);
};

}  // namespace Quorin
