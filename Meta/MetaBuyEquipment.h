#pragma once

#include <memory>
#include <string_view>

#include "AssetData/EquipmentAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace engine {
class Text;
}

namespace Quorin {

// The HUD's equipment buttons, one per battle scene. Buying costs 50 run coins, 10 more after each
// purchase, and opens a random drop paused; short of coins a toast shows. The inventory button
// opens the list of what the run holds, paused. The price is coloured by whether it is affordable,
// redrawn when that answer changes.
class MetaBuyEquipment : public engine::Component, public EventListener<OnIngameCoinUpdatedEvent> {
public:
    static constexpr std::string_view kPriceFormat = "<color={0}>{1}</color>";
    static constexpr std::string_view kNotEnoughCoinsText = "Not enough coins";
    static constexpr float kToastSeconds = 1.5f;
    static constexpr int kFirstPrice = 50;
    static constexpr int kPriceStep = 10;

    static MetaBuyEquipment* instance() { return instance_.get(); }

    engine::Handle<engine::Text> textPrice;

    int purchaseCount = 0;
    int price = kFirstPrice;
    bool isAffordable = false;

    void onClickButtonBuy();
    void onClickButtonInventory();
    void onClaimEquipment(std::shared_ptr<EquipmentAsset> equipmentAsset);
    void OnEvent(OnIngameCoinUpdatedEvent) override;

protected:
    void onCreate() override { instance_ = this; }
    void onEnable() override { EventListening::StartEventListener<OnIngameCoinUpdatedEvent>(this); }
    void onDisable() override { EventListening::StopEventListener<OnIngameCoinUpdatedEvent>(this); }
    void onFirstFrame() override { updatePrice(); }

private:
    void updatePrice();
    void drawPrice();
    bool canAfford() const;

    static inline engine::Handle<MetaBuyEquipment> instance_;
};

}  // namespace Quorin
