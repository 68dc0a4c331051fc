#pragma once

#include <cstdint>
#include <string>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Slider.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// The player's name, account level and progress through that level, redrawn at its first frame
// and on OnUserDataUpdated (heard while enabled). Any of its parts may be unset.
class UiUserProfile : public engine::Component, public EventListener<OnUserDataUpdated> {
public:
    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textLevel;
    engine::Handle<engine::Text> textLevelProgress;
    engine::Handle<engine::Slider> levelProgressBar;

    // Experience earned within the current level and the level's whole span: "into/span".
    struct LevelProgress {
        int level = 1;
        std::int64_t into = 0;
        std::int64_t span = 0;
        float fraction() const { return span > 0 ? static_cast<float>(into) / static_cast<float>(span) : 1.0f; }
        std::string text() const;
    };
    static LevelProgress progressOf(std::int64_t xp);

    void refresh();
    void OnEvent(OnUserDataUpdated) override { refresh(); }

protected:
    void onEnable() override { EventListening::StartEventListener<OnUserDataUpdated>(this); }
    void onFirstFrame() override { refresh(); }
    void onDisable() override { EventListening::StopEventListener<OnUserDataUpdated>(this); }
};

}  // namespace Quorin
