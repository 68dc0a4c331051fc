/*
 * Plays effects, music and one stoppable sound on separate authored sources and keeps its running
 * bookkeeping in state_. Delayed effects and delayed music wait in a routine that then calls the
 * clip overload, so the volume setting is read when the sound starts, not when it is requested.
 * Bus events arrive only between enable and disable. Music fades share the music source as their
 * tween target, which lets one kill end whichever is running.
 */
#include "Framework/Utility/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "Engine/AudioListener.h"
#include "Engine/Tweens.h"
#include "Framework/Utility/SettingsStore.h"

using engine::AudioClipRef;
using engine::AudioSource;
using engine::Handle;
using Quorin::AdActionEvent;
using Quorin::EventListening;
using Quorin::SettingsStore;
using Quorin::UpdateMusicVolumeEvent;

float SoundManager::delayAtGameSpeed(float delay) {
    // A speed of 0 or less would stretch the delay without end; such a speed is never set for
    // play, so the delay is then taken as it is.
    const float speed = gameSpeed;
    // At speed 2 a delay of 3 s becomes 1.5 s. The speed is read once at the request, so a later
    // change of speed does not alter a wait already begun.
    return speed > 0 ? delay / speed : delay;
}

SoundManager::~SoundManager() { stopListening(); }

void SoundManager::onEnable() {
    EventListening::StartEventListener<UpdateMusicVolumeEvent>(this);
    EventListening::StartEventListener<AdActionEvent>(this);
}

void SoundManager::onDisable() { stopListening(); }

void SoundManager::stopListening() {
    EventListening::StopEventListener<UpdateMusicVolumeEvent>(this);
    EventListening::StopEventListener<AdActionEvent>(this);
}

void SoundManager::playClip(const AudioClipRef& clip, float volumeScale) {
    if (!clip || soundSources.empty()) return;
    State& s = *state_;
    const int count = static_cast<int>(soundSources.size());
    // soundSources is public and may have become shorter since the last play, so the stored index
    // is brought back into range before it is used.
    s.soundSourceIndex = std::clamp(s.soundSourceIndex, 0, count - 1);
    if (AudioSource* source = soundSources[static_cast<std::size_t>(s.soundSourceIndex)].get()) {
        // The source carries only the setting. The relative volume goes with the one-shot, so the
        // next clip on this source does not inherit it.
        source->volume = SettingsStore::soundFx;
        source->playOneShot(clip, volumeScale);
    }
    // Moves on even when the handle was empty, so a removed source costs its own turn and does not
    // block the rest. With three sources the turns go 0, 1, 2, 0.
    s.soundSourceIndex = (s.soundSourceIndex + 1) % count;
}

void SoundManager::playClip(const SoundBuilder& builder) {
    if (!builder.clip) return;
    if (builder.delay != 0) {
        startRoutine(playClipDelayed(this, builder.clip, builder.volumeScale, delayAtGameSpeed(builder.delay)));
        return;
    }
    playClip(builder.clip, builder.volumeScale);
}

engine::Routine SoundManager::playClipDelayed(SoundManager* self, AudioClipRef clip, float volumeScale, float wait) {
    // The clip is a by-value parameter held in the routine's frame, so the builder it came from
    // may be gone when the wait ends.
    co_await engine::wait::seconds(wait);
    self->playClip(clip, volumeScale);
}

void SoundManager::playOnceInFrame(const AudioClipRef& clip) {
    if (!clip) return;
    auto& played = state_->listPlayedOnceThisFrame;
    if (std::find(played.begin(), played.end(), clip) != played.end()) return;
    playClip(clip, 1);
    played.push_back(clip);
    // Each accepted clip starts its own clearing routine. The first to resume empties the whole
    // list and the others find nothing left to clear.
    startRoutine(clearPlayedOnceAtEndOfFrame(this));
}

void SoundManager::playOnceInFrame(const SoundBuilder& builder) {
    if (!builder.clip) return;
    auto& played = state_->listPlayedOnceThisFrame;
    if (std::find(played.begin(), played.end(), builder.clip) != played.end()) return;
    playClip(builder);
    // A delayed clip is recorded at the request, so a second request for it in the same frame is
    // dropped even if its delay differs.
    played.push_back(builder.clip);
    startRoutine(clearPlayedOnceAtEndOfFrame(this));
}

engine::Routine SoundManager::clearPlayedOnceAtEndOfFrame(SoundManager* self) {
    co_await engine::wait::endOfFrame();
    self->state_->listPlayedOnceThisFrame.clear();
}

Handle<AudioSource> SoundManager::playClipStoppable(const SoundBuilder& builder) {
    AudioSource* source = stoppableSource.get();
    if (!builder.clip || !source) return {};
    source->volume = builder.volumeScale * SettingsStore::soundFx;
    source->loop = builder.loop;
    source->clip = builder.clip;
    source->playDelayed(delayAtGameSpeed(builder.delay));
    // The handle names the shared source, not this one play: stopping it after a later request
    // stops that later sound.
    return stoppableSource;
}

void SoundManager::killMusicFade() {
    if (AudioSource* source = musicSource.get()) engine::Tweens::kill(source);
}

void SoundManager::startMusicFade(float to, float duration, std::function<void()> onComplete) {
    Handle<AudioSource> source = musicSource;
    // The caller must have checked that musicSource is alive, since its owner is read below. The
    // lambdas hold the handle and test it at each step, because the source can be removed in
    // mid-fade.
    engine::Tweens::to([source] { return source ? source->volume : 0.0f; },
                       [source](float v) {
                           if (source) source->volume = v;
                       },
                       to, duration)
        .setEase(engine::Ease::Linear)
        .setTarget(source.get())
        .setLink(source->owner())
        .onComplete(std::move(onComplete));
}

void SoundManager::playMusic(const AudioClipRef& clip, float volumeScale, bool loop) {
    if (!clip) return;
    State& s = *state_;
    // Kept even when there is no music source, as fades and volume events compute their level from
    // it.
    s.musicVolumeScale = volumeScale;
    // Must come before the volume is set, or a running fade would overwrite the new level at its
    // next step.
    killMusicFade();
    AudioSource* source = musicSource.get();
    if (!source) return;
    source->clip = clip;
    source->volume = s.musicVolumeScale * SettingsStore::music;
    source->loop = loop;
    source->play();
}

void SoundManager::playMusic(const SoundBuilder& builder) {
    if (!builder.clip) return;
    if (builder.delay != 0) {
        // Until the wait ends the present music and any fade go on untouched; the fade is killed
        // only when playMusic runs.
        startRoutine(
            playMusicDelayed(this, builder.clip, builder.volumeScale, builder.loop, delayAtGameSpeed(builder.delay)));
        return;
    }
    playMusic(builder.clip, builder.volumeScale, builder.loop);
}

engine::Routine SoundManager::playMusicDelayed(SoundManager* self, AudioClipRef clip, float volumeScale, bool loop,
                                               float wait) {
    co_await engine::wait::seconds(wait);
    self->playMusic(clip, volumeScale, loop);
}

void SoundManager::stopMusic() {
    if (AudioSource* source = musicSource.get()) source->stop();
}

void SoundManager::pauseMusic() {
    if (AudioSource* source = musicSource.get()) source->pause();
}

void SoundManager::fadeInMusic(float duration, std::function<void()> onComplete) {
    AudioSource* source = musicSource.get();
    if (!source) return;
    source->volume = 0;
    killMusicFade();
    // Only the volume moves, so a stopped source stays stopped. With the setting at 0.8 and a
    // relative volume of 0.5 the fade ends at 0.4, a target fixed here.
    startMusicFade(SettingsStore::music * state_->musicVolumeScale, duration, std::move(onComplete));
}

void SoundManager::fadeOutMusic(float duration, std::function<void()> onComplete) {
    AudioSource* source = musicSource.get();
    if (!source) return;
    killMusicFade();
    startMusicFade(0, duration, std::move(onComplete));
}

void SoundManager::OnEvent(UpdateMusicVolumeEvent) {
    if (AudioSource* source = musicSource.get()) source->volume = state_->musicVolumeScale * SettingsStore::music;
}

void SoundManager::OnEvent(AdActionEvent e) {
    State& s = *state_;
    AudioSource* music = musicSource.get();
    if (e.adAction == AdActionEvent::AdAction::Show) {
        // A second Show before the Hide would find the music paused by the first one and forget
        // that it was playing.
        if (!s.isAdShown) s.isMusicPlayingOnPause = music && music->isPlaying();
        s.isAdShown = true;
        if (music) music->pause();
        for (const auto& source : soundSources)
            if (source) source->pause();
        // Sources outside musicSource and soundSources are not paused above; the zero master
        // volume is what silences them.
        engine::AudioListener::setMasterVolume(0);
    } else {
        s.isAdShown = false;
        // Music that was already paused or stopped when the ad appeared stays that way.
        if (s.isMusicPlayingOnPause && music) music->unPause();
        for (const auto& source : soundSources)
            if (source) source->unPause();
        engine::AudioListener::setMasterVolume(1);
    }
}
