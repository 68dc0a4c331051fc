#pragma once

#include "Engine/Component.h"
#include "Framework/Utility/SoundBuilder.h"

namespace Quorin {

// Plays an authored effect through the sound manager's shared effect sources. Unless played
// manually it schedules playClip() in a following frame each time it is enabled; with playOnce
// not once any play has happened, automatic or manual.
class SoundPlayer : public engine::Component {
public:
    SoundBuilder soundBuilder;
    bool playManually = false;
    bool playOnce = false;
    bool isPlayed = false;

    // Hands the builder to the sound manager (delay divided by the game speed). The fade has no
    // effect: the player holds no source of its own. Nothing plays while no sound manager exists.
    void playClip(float fadeDuration);
    void playClip() { playClip(0); }
    // No effect, for the same reason.
    void pause(float fadeOutDuration);

protected:
    void onEnable() override;
};

}  // namespace Quorin
