#pragma once

#include <string_view>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace engine {
class Text;
}

namespace Quorin {

// The loading label: from its first frame, the base text followed by 0, 1, 2, 3 dots in turn, one
// step every 0.3 s of game time, while the object is active (a deactivation ends it for good).
class UiTextLoading : public engine::Component {
public:
    static constexpr std::string_view kBaseText = "Loading";
    static constexpr std::string_view kDotText = ".";
    static constexpr double kStepSeconds = 0.3;

    engine::Handle<engine::Text> textLoading;

protected:
    void onFirstFrame() override;

private:
    static engine::Routine animate(UiTextLoading* self);
};

// The player's name and level on the loading screen; labels only.
class UiUserInfoBasic : public engine::Component {
public:
    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textLevel;
};

}  // namespace Quorin
