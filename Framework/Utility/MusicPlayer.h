#pragma once

#include "Engine/AudioSource.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/SoundBuilder.h"

namespace Quorin {

// Plays authored music on its object's own source, at SettingsStore::music × the builder's
// relative volume, following music-volume changes and pausing while an ad is shown. Listens only
// while enabled.
//
// Unless played manually it schedules playClip() in a following frame each time it is enabled;
// with playOnce only on the first enable. Fades are linear tweens on game time targeted at this
// object and linked to it: a new fade, or a playClip with a fade, kills every tween of the object.
class MusicPlayer : public engine::Component,
                    public EventListener<UpdateMusicVolumeEvent>,
                    public EventListener<AdActionEvent> {
public:
    SoundBuilder soundBuilder;
    engine::Handle<engine::AudioSource> audioSource;
    bool playManually = false;
    bool playOnce = false;
    bool isAutoPlayed = false;
    bool isPlayingOnPause = false;

    MusicPlayer() = default;
    MusicPlayer(const MusicPlayer&) = default;
    ~MusicPlayer() override;

    // The authoring step when the component is first attached: takes the object's own source and
    // turns its play-on-enable off.
    void reset();

    // Plays from the start (after the builder's delay in real seconds, not divided by the game
    // speed); with a fade, rises from 0 to the volume over `fadeDuration` game seconds.
    void playClip(float fadeDuration);
    void playClip() { playClip(0); }
    // Pauses at once, or after fading to 0 over `fadeOutDuration`; the volume stays where the
    // fade left it until the next playClip.
    void pause(float fadeOutDuration);
    float getLength() const;
    void setLoop(bool isLoop);

    void OnEvent(UpdateMusicVolumeEvent) override;
    void OnEvent(AdActionEvent e) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void stopListening();
    bool isAdShown_ = false;
};

}  // namespace Quorin
