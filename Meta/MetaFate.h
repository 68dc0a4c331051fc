#pragma once

#include <memory>
#include <string_view>

#include "AssetData/WaveBonusAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace engine {
class Text;
}

namespace Quorin {

// The HUD's fate button, one per battle scene: a press spends one fate card and opens the fate
// draw paused; with no card it shows a toast and opens nothing. The price reads 1, coloured by
// whether a card is held, redrawn on every fate-card change.
class MetaFate : public engine::Component, public EventListener<OnIngameFateCardUpdatedEvent> {
public:
    static constexpr std::string_view kPriceFormat = "<color={0}>{1}</color>";
    static constexpr std::string_view kNoFateCardText = "No fate card left. Defeat elites to earn more.";
    static constexpr float kToastSeconds = 1.5f;
    static constexpr int kPrice = 1;

    static MetaFate* instance() { return instance_.get(); }

    engine::Handle<engine::Text> textPrice;
    // The last fate claimed.
    std::shared_ptr<FateAsset> claimedFate;

    void onClickButtonBuy();
    void onClaimFate(const FateAsset& fateAsset);
    void OnEvent(OnIngameFateCardUpdatedEvent) override { drawPrice(); }

protected:
    void onCreate() override { instance_ = this; }
    void onEnable() override;
    void onDisable() override;

private:
    void drawPrice();

    static inline engine::Handle<MetaFate> instance_;
};

}  // namespace Quorin
