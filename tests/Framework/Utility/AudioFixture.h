#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/AudioClip.h"
#include "Engine/AudioListener.h"
#include "Engine/AudioLog.h"
#include "Engine/AudioSource.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/SettingsStore.h"
#include "Framework/Utility/SoundManager.h"
#include "Helper/GameSession.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin::test {

// A sound manager on "SoundManager" with three effect sources ("fx0".."fx2"), a music source
// ("music") and a stoppable source ("stoppable"); clips "a" (1 s), "b" (2 s) and "song" (60 s).
// Volumes at 1 and normal game speed unless a test sets them.
class AudioTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SettingsStore::soundFx = 1;
        SettingsStore::music = 1;
        GameSession::setTimeScale(1);
        a = engine::AudioClips::add("a", 1);
        b = engine::AudioClips::add("b", 2);
        song = engine::AudioClips::add("song", 60);
        manager = makeManager("SoundManager", managerObject);
    }
    void TearDown() override {
        SettingsStore::soundFx = 1;
        SettingsStore::music = 1;
        GameSession::setTimeScale(1);
        EngineTest::TearDown();
    }

    static SoundManager* makeManager(const std::string& name, engine::Handle<engine::SceneObject>& object,
                                     int effectSources = 3) {
        object = engine::SceneObject::create(name);
        // Sources first: the manager is created last, with its authored references in place.
        object->setActive(false);
        auto* m = object->addComponent<SoundManager>();
        for (int i = 0; i < effectSources; ++i)
            m->soundSources.emplace_back(source(*object, "fx" + std::to_string(i)));
        m->musicSource = source(*object, "music");
        m->stoppableSource = source(*object, "stoppable");
        object->setActive(true);
        return m;
    }
    static engine::AudioSource* source(engine::SceneObject& parent, const std::string& name) {
        auto child = engine::SceneObject::create(name, &parent);
        return child->addComponent<engine::AudioSource>();
    }
    static std::vector<std::string> playedSources() {
        std::vector<std::string> out;
        for (const auto& e : engine::AudioLog::entries()) out.push_back(e.source);
        return out;
    }
    static std::vector<std::string> playedClips() {
        std::vector<std::string> out;
        for (const auto& e : engine::AudioLog::entries()) out.push_back(e.clip);
        return out;
    }
    static SoundBuilder builder(engine::AudioClipRef clip, float volumeScale = 1, float delay = 0, bool loop = false) {
        return SoundBuilder{std::move(clip), volumeScale, delay, loop};
    }
    // What the settings store does on a change, without its preference entry.
    static void setMusicVolume(float value) {
        SettingsStore::music = value;
        EventBus::TriggerEvent(UpdateMusicVolumeEvent{});
    }
    static void setSoundFxVolume(float value) {
        SettingsStore::soundFx = value;
        EventBus::TriggerEvent(UpdateSoundFxVolumeEvent{});
    }
    // Frames at 120 per second for a time in seconds.
    static int frames(double seconds) { return static_cast<int>(seconds * 120 + 0.5); }

    engine::AudioClipRef a, b, song;
    engine::Handle<engine::SceneObject> managerObject;
    SoundManager* manager = nullptr;
};

}  // namespace Quorin::test
