#pragma once

#include <vector>

#include "Engine/AudioClip.h"
#include "Engine/Component.h"
#include "Engine/FreshOnCopy.h"

namespace engine {

// A sound emitter on a scene object, played through the silent output (AudioLog records each
// sound as it begins).
//
// Time: audio runs on real time, as a speaker would: delays and playback advance in the frame
// handler by Time::unscaledDeltaTime(), playback × pitch, so the game's time scale does not slow
// them (callers that want game-speed delays divide them by the game speed). A non-looping clip ends
// in the first frame in which its length has played; a looping one wraps and plays on until stopped.
//
// Voices: the source's own clip (play, playDelayed), of which there is one at a time, and any
// number of one-shots that overlap it and each other. isPlaying() and time() speak of the own
// clip only, which counts as playing from the play call, its delay included, until it ends or is
// stopped, and not while paused.
//
// Pauses: pause() holds every voice of this source, and AudioListener::setPaused holds every
// source; a held voice does not advance, and one asked for while held begins when the hold ends.
//
// Plays are refused (logged) on a template or on a source that is disabled or on an inactive
// object; disabling the source or its object stops every voice. Missing clips play nothing. A copy
// keeps the settings, not what was playing.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1;  // [0, 1], clamped where used
    float pitch = 1;   // playback rate; values ≤ 0 hold playback
    bool loop = false;
    bool mute = false;         // plays and times as usual, at volume 0
    bool playOnEnable = false; // play() each time the source is enabled

    // Plays `clip` from its start now, replacing the own clip's play; clears the source's pause.
    void play();
    // As play, beginning `seconds` of real time from now (≤ 0: now).
    void playDelayed(float seconds);
    // Plays a clip once over whatever plays, at volumeScale (≥ 0) times the source's volume.
    void playOneShot(const AudioClipRef& oneShotClip, float volumeScale = 1);
    void pause() { run_->paused = true; }
    void unPause() { run_->paused = false; }
    // Ends every voice, one-shots included, and clears the pause.
    void stop();

    bool isPlaying() const { return run_->own.active && !run_->paused; }
    bool isPaused() const { return run_->paused; }
    // Seconds into the own clip; 0 while it waits for its delay or when nothing plays.
    float time() const { return run_->own.active ? static_cast<float>(run_->own.time) : 0.0f; }
    // One-shots begun or waiting, not yet ended.
    std::size_t oneShotCount() const { return run_->oneShots.size(); }
    // What the output would apply now: volume × master volume, 0 when muted.
    float effectiveVolume() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    struct Voice {
        AudioClipRef clip;
        float scale = 1;
        double delay = 0;  // real seconds left before it begins
        double time = 0;   // seconds into the clip
        bool begun = false;
        bool active = false;
        bool oneShot = false;
    };
    struct Run {
        Voice own;
        std::vector<Voice> oneShots;
        bool paused = false;
    };
    bool canPlay(const char* what) const;
    bool held() const;
    void begin(Voice& v);
    // Advances by `dt` real seconds; false once the voice has ended.
    bool advance(Voice& v, double dt);

    FreshOnCopy<Run> run_;
};

}  // namespace engine
