#pragma once

#include "Engine/Object.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Popup/PanelDailyDeal.h"

namespace Quorin {

// The daily deal's screen, holding its panel. A purchase changes nothing here.
class PopupDailyDeal : public Popup, public EventListener<PurchaseSuccessEvent> {
public:
    engine::Handle<PanelDailyDeal> panelDailyDeal;

    void OnEvent(PurchaseSuccessEvent) override {}

protected:
    void onEnable() override {
        Popup::onEnable();
        EventListening::StartEventListener<PurchaseSuccessEvent>(this);
    }
    void onDisable() override {
        EventListening::StopEventListener<PurchaseSuccessEvent>(this);
        Popup::onDisable();
    }
};

}  // namespace Quorin
