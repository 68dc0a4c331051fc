/*
 * Starts, fades, pauses and resumes one audio source from an authored sound description. playClip
 * copies the clip, loop flag and scaled volume to the source on each call, so the music setting of
 * that moment applies. Fades go through fadeVolume and are tagged with the owner object, which
 * lets a new fade kill the old one first. Ad events act on the source directly, and two flags
 * remember whether it was playing.
 */
#include "Framework/Utility/MusicPlayer.h"

#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"
#include "Framework/Utility/ComponentExtensions.h"
#include "Framework/Utility/SettingsStore.h"

namespace Quorin {

using engine::AudioSource;
using engine::Handle;
using engine::Tweens;

namespace {

// The handle is captured by value, so if the source goes before the tween ends, the getter yields
// 0 and the setter does nothing.
engine::TweenRef fadeVolume(const Handle<AudioSource>& source, engine::SceneObject* tag, float to, float duration) {
    return Tweens::to([source] { return source ? source->volume : 0.0f; },
                      [source](float v) {
                          if (source) source->volume = v;
                      },
                      to, duration)
        .setEase(engine::Ease::Linear)
        .setTarget(tag)
        .setLink(tag);
}

}  // namespace

MusicPlayer::~MusicPlayer() { stopListening(); }

void MusicPlayer::reset() {
    audioSource = getComponent<AudioSource>();
    if (audioSource) audioSource->playOnEnable = false;
}

void MusicPlayer::onEnable() {
    EventListening::StartEventListener<UpdateMusicVolumeEvent>(this);
    EventListening::StartEventListener<AdActionEvent>(this);
    // Returns only after the listeners are registered, so a manually played source still follows
    // volume and ad events. isAutoPlayed is set when the play is scheduled, not when it happens.
    if (playManually || (playOnce && isAutoPlayed)) return;
    isAutoPlayed = true;
    ComponentExtensions::invokeDelayed(*this, 0, [this] { playClip(); });
}

void MusicPlayer::onDisable() { stopListening(); }

void MusicPlayer::stopListening() {
    EventListening::StopEventListener<UpdateMusicVolumeEvent>(this);
    EventListening::StopEventListener<AdActionEvent>(this);
}

void MusicPlayer::playClip(float fadeDuration) {
    AudioSource* source = audioSource.get();
    if (!soundBuilder.clip || !source) return;
    source->clip = soundBuilder.clip;
    source->volume = SettingsStore::music * soundBuilder.volumeScale;
    source->loop = soundBuilder.loop;
    if (soundBuilder.delay != 0)
        source->playDelayed(soundBuilder.delay);
    else
        source->play();
    if (fadeDuration > 0) {
        // A fade-out in progress ends here, without its pause.
        Tweens::kill(owner());
        // The volume just set becomes the goal of the fade: a music setting of 0.8 and a scale of
        // 0.5 make it rise from 0 to 0.4.
        const float target = source->volume;
        source->volume = 0;
        fadeVolume(audioSource, owner(), target, fadeDuration);
    }
}

void MusicPlayer::pause(float fadeOutDuration) {
    if (!audioSource) return;
    if (fadeOutDuration > 0) {
        Tweens::kill(owner());
        Handle<AudioSource> source = audioSource;
        fadeVolume(audioSource, owner(), 0, fadeOutDuration).onComplete([source] {
            if (source) source->pause();
        });
    } else {
        audioSource->pause();
    }
}

float MusicPlayer::getLength() const { return soundBuilder.clip ? soundBuilder.clip->length : 0.0f; }

void MusicPlayer::setLoop(bool isLoop) {
    if (audioSource) audioSource->loop = isLoop;
}

void MusicPlayer::OnEvent(UpdateMusicVolumeEvent) {
    if (soundBuilder.clip && audioSource) audioSource->volume = SettingsStore::music * soundBuilder.volumeScale;
}

void MusicPlayer::OnEvent(AdActionEvent e) {
    AudioSource* source = audioSource.get();
    if (e.adAction == AdActionEvent::AdAction::Show) {
        // A second Show before the Hide would find the source paused by the first.
        if (!isAdShown_) isPlayingOnPause = source && source->isPlaying();
        isAdShown_ = true;
        if (source) source->pause();
    } else {
        isAdShown_ = false;
        // Any action other than Show lands here. Music that was not playing at the first Show is
        // left as it was.
        if (isPlayingOnPause && source) source->unPause();
    }
}

}  // namespace Quorin
