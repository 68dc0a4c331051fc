#pragma once

#include <string_view>

#include "Engine/Component.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// Short in-battle messages: at the first round (not in the endless dungeon) and at every elite
// kill. Subscribed to both records while enabled.
class MetaIngameToast : public engine::Component,
                        public EventListener<OnNewRoundStart>,
                        public EventListener<OnKilledEliteEnemyEvent> {
public:
    static constexpr std::string_view kFirstRoundText = "Defend the base! Enemies are coming.";
    static constexpr std::string_view kEliteKillText = "Elite defeated! You got a fate card.";

    void OnEvent(OnNewRoundStart) override;
    void OnEvent(OnKilledEliteEnemyEvent) override { show(kEliteKillText); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    static void show(std::string_view message);
};

}  // namespace Quorin
