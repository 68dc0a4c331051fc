#pragma once

#include <string_view>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// "Heroes owned/total", redrawn when enabled and on every OnHeroDataChanged (heard while enabled).
class UiTitleHeroCount : public engine::Component, public EventListener<OnHeroDataChanged> {
public:
    static constexpr std::string_view kTitleFormat = "Heroes {0}/{1}";

    engine::Handle<engine::Text> textTitle;

    void refresh();
    void OnEvent(OnHeroDataChanged) override { refresh(); }

protected:
    void onEnable() override;
    void onDisable() override { EventListening::StopEventListener<OnHeroDataChanged>(this); }
};

}  // namespace Quorin
