#pragma once

#include <string_view>
#include <vector>

#include "AssetData/Vocabulary/PackageItem.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// Grants what a purchase bought, on PurchaseSuccessEvent (heard while enabled): counts the
// purchase and its day, then doubles a diamond pack's first purchase, unlocks the bought tower,
// marks a ritual pass owned, or hands any other package's rewards to the reward list, which saves
// them. It also counts a limited product's purchase, starts the 30-day pack's daily claims and
// adds the ad-free offer's bonus: the screens only show these. The whole grant is one store
// commit (the purchase bridge's).
class IapMeta : public engine::Component, public EventListener<PurchaseSuccessEvent> {
public:
    static constexpr float kToastLifeTime = 1.5f;
    // The 30-day pack: its purchase is the first of its 30 daily claims.
    static constexpr PackageType kThirtyDayPack = PackageType::CurrencyBundle;
    static constexpr std::string_view kFirstPurchaseDoubledText = "First purchase bonus: diamonds doubled!";

    static IapMeta* instance() { return instance_.get(); }

    void OnEvent(PurchaseSuccessEvent event) override;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // Into the reward list, which saves them; saved directly when no list can open.
    static void showGrantedRewards(std::vector<PackageItem> list);

    static inline engine::Handle<IapMeta> instance_;
};

}  // namespace Quorin
