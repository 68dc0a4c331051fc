#pragma once

#include <functional>
#include <vector>

#include "Engine/AudioClip.h"
#include "Engine/AudioSource.h"
#include "Engine/FreshOnCopy.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/SingletonBehaviour.h"
#include "Framework/Utility/SoundBuilder.h"

// The one player of the game's sound effects and background music. The first one created becomes
// the instance and keeps its object through scene loads; a later copy destroys its own object.
//
// Volumes: effects play at SettingsStore::soundFx × their relative volume, read at each play;
// music at SettingsStore::music × the relative volume of the last music request, updated at once
// on UpdateMusicVolumeEvent. While an ad is shown (AdActionEvent Show until Hide) the music and the
// effect sources are paused and the audio output is at volume 0.
//
// Effects go round `soundSources` in authored order as overlapping one-shots; one looping or
// delayed effect at a time plays on `stoppableSource`; music plays on `musicSource`. Delays of
// builders are game seconds at normal speed: they are divided by the game speed
// (GameSession::timeScale). Delayed plays and the once-per-frame list run as routines on
// this component, so they end with its object; fades are tweens on game time, linked to the music
// source's object.
class SoundManager : public Quorin::SingletonBehaviour<SoundManager>,
                     public Quorin::EventListener<Quorin::UpdateMusicVolumeEvent>,
                     public Quorin::EventListener<Quorin::AdActionEvent> {
public:
    SoundManager() : SingletonBehaviour(true) {}
    SoundManager(const SoundManager& o) = default;
    // Also leaves the bus when removed without its disable handler (a reset of the runtime).
    ~SoundManager() override;

    // Authored clips, played at relative volume 1.
    engine::AudioClipRef buttonClick;
    engine::AudioClipRef resourceCollect;
    engine::AudioClipRef currencyPurchase;
    engine::AudioClipRef bannerSwish;
    engine::AudioClipRef equip;
    // Authored builders.
    SoundBuilder place;
    SoundBuilder placeShooter;
    SoundBuilder ignorePlace;
    SoundBuilder heroLevelUp;
    SoundBuilder resultPositive;
    SoundBuilder resultNegative;
    SoundBuilder merge;
    SoundBuilder evilGeneralHit;
    SoundBuilder eliteAppear;
    SoundBuilder bossAppear;
    SoundBuilder reward;

    // Authored sources: at least one effect source.
    std::vector<engine::Handle<engine::AudioSource>> soundSources;
    engine::Handle<engine::AudioSource> musicSource;
    engine::Handle<engine::AudioSource> stoppableSource;

    // One-shot on the next effect source, at once.
    void playClip(const engine::AudioClipRef& clip, float volumeScale);
    // The builder's effect after its delay.
    void playClip(const SoundBuilder& builder);
    // As playClip, but a clip plays at most once per frame.
    void playOnceInFrame(const engine::AudioClipRef& clip);
    void playOnceInFrame(const SoundBuilder& builder);
    // Replaces what the stoppable source plays; none without a clip. Keep the handle to stop it.
    engine::Handle<engine::AudioSource> playClipStoppable(const SoundBuilder& builder);

    // Starts music from its beginning at once, ending any fade.
    void playMusic(const engine::AudioClipRef& clip, float volumeScale, bool loop);
    // The builder's music after its delay.
    void playMusic(const SoundBuilder& builder);
    void stopMusic();
    void pauseMusic();
    // From 0 up to the music volume as it is now, linear over `duration` game seconds.
    void fadeInMusic(float duration, std::function<void()> onComplete = {});
    // From the present volume down to 0; the music keeps playing, silent.
    void fadeOutMusic(float duration, std::function<void()> onComplete = {});

    void playButtonClick() { playClip(buttonClick, 1); }
    void playResourceCollectFlying() { playClip(resourceCollect, 1); }
    void playCurrencyPurchase() { playClip(currencyPurchase, 1); }
    void playBannerSwish() { playClip(bannerSwish, 1); }
    void playEquip() { playClip(equip, 1); }
    void playPlace() { playClip(place); }
    void playPlaceShooter() { playClip(placeShooter); }
    void playIgnorePlace() { playClip(ignorePlace); }
    void playHeroLevelUp() { playClip(heroLevelUp); }
    void playResultPositive() { playClip(resultPositive); }
    void playResultNegative() { playClip(resultNegative); }
    void playMerge() { playClip(merge); }
    void playEvilHit() { playClip(evilGeneralHit); }
    void playEliteAppeaer() { playClip(eliteAppear); }
    void playBossAppeaer() { playClip(bossAppear); }
    void playReward() { playClip(reward); }

    float musicVolumeScale() const { return state_->musicVolumeScale; }
    int soundSourceIndex() const { return state_->soundSourceIndex; }
    bool isMusicPlayingOnPause() const { return state_->isMusicPlayingOnPause; }

    void OnEvent(Quorin::UpdateMusicVolumeEvent) override;
    void OnEvent(Quorin::AdActionEvent e) override;

    // A builder's delay in real seconds at the present game speed.
    static float delayAtGameSpeed(float delay);
    // The battle's game speed, kept here by the session that sets it (GameSession::setTimeScale).
    static inline float gameSpeed = 1;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct State {
        float musicVolumeScale = 1;
        int soundSourceIndex = 0;
        bool isMusicPlayingOnPause = false;
        bool isAdShown = false;
        std::vector<engine::AudioClipRef> listPlayedOnceThisFrame;
    };
    void stopListening();
    // Fades are tweens of the music source's volume, targeted at the source.
    void killMusicFade();
    void startMusicFade(float to, float duration, std::function<void()> onComplete);
    static engine::Routine playClipDelayed(SoundManager* self, engine::AudioClipRef clip, float volumeScale, float wait);
    static engine::Routine playMusicDelayed(SoundManager* self, engine::AudioClipRef clip, float volumeScale,
                                            bool loop, float wait);
    static engine::Routine clearPlayedOnceAtEndOfFrame(SoundManager* self);

    engine::FreshOnCopy<State> state_;
};
