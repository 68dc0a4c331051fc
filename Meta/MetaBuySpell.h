#pragma once

#include <string_view>
#include <vector>

#include "AssetData/SpellAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Game/Bastovar/ItemIngameActiveSpell.h"

namespace Quorin {

// The HUD's buy button for spell choices: each purchase costs 10 + 5 × the purchases so far, paid
// in run coins, and opens the level-up choice with the battle paused. It also keeps the HUD's
// active spell slots in step with the spells held. One per battle scene (instance()); nothing is
// saved. Subscribed to coin and spell records while enabled.
class MetaBuySpell : public engine::Component,
                     public EventListener<OnIngameCoinUpdatedEvent>,
                     public EventListener<OnSpellUpdatedEvent> {
public:
    static constexpr int kFirstPrice = 10;
    static constexpr int kPriceStep = 5;
    static constexpr float kToastSeconds = 1.5f;
    static constexpr std::string_view kNotEnoughCoinsText = "Not enough coins";
    // {0} the colour markup, {1} the price.
    static constexpr std::string_view kPriceFormat = "<color={0}>{1}</color>";

    static MetaBuySpell* instance() { return instance_.get(); }

    // Authored.
    engine::Handle<engine::Text> textPrice;
    // The slots in display order; their number is the most spells a player holds.
    std::vector<engine::Handle<ItemIngameActiveSpell>> listItem;

    int purchaseCount() const { return purchaseCount_; }
    int price() const { return price_; }
    bool isAffordable() const { return isAffordable_; }

    void onClickButtonBuy();
    void onSelectUpgrade(const SpellUpgradeAsset& upgradeAsset);
    // After each pick: the price of the next purchase, redrawn.
    void onSpellUpgraded();
    bool isUpgradeAssetReachedMaxCount(const SpellUpgradeAsset&) const { return true; }
    void onClaimAllListUpgrade(const std::vector<SpellUpgradeAsset>&) {}
    void onRefreshedListUpgrade() {}

    void OnEvent(OnIngameCoinUpdatedEvent) override;
    void OnEvent(OnSpellUpdatedEvent e) override;

protected:
    void onCreate() override { instance_ = this; }
    void onFirstFrame() override;
    void onEnable() override;
    void onDisable() override;

private:
    static int coins();
    void drawPrice();

    static inline engine::Handle<MetaBuySpell> instance_;
    int purchaseCount_ = 0;
    int price_ = kFirstPrice;
    bool isAffordable_ = false;
};

}  // namespace Quorin
