#pragma once

#include <string_view>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// "Relics owned/total", redrawn when enabled and on every OnRelicDataChanged (heard while enabled).
class UiTitleRelicCount : public engine::Component, public EventListener<OnRelicDataChanged> {
public:
    static constexpr std::string_view kTitleFormat = "Relics {0}/{1}";

    engine::Handle<engine::Text> textTitle;

    void refresh();
    void OnEvent(OnRelicDataChanged) override { refresh(); }

protected:
    void onEnable() override;
    void onDisable() override { EventListening::StopEventListener<OnRelicDataChanged>(this); }
};

}  // namespace Quorin
