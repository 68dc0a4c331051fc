/*
 * Tests static settings that mirror saved preferences. init loads them into the fields and counts
 * the start; a setter updates its field and flushes the value, and the volume setters also raise
 * an event when the value changed. A restart is played by reopening the store and calling init
 * again, so only flushed values come back. The fields are static and outlive a reopen, which is
 * why init must run before they are checked.
 */
#include "Framework/Utility/SettingsStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Engine/PrefStore.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/VibrationHelper.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin {
namespace {

using engine::PrefStore;

// Counts volume events by type. It registers its own address once for each type and has to remove
// both in the destructor, so that the bus is not left with a pointer to a dead object.
class VolumeEvents : public EventListener<UpdateMusicVolumeEvent>, public EventListener<UpdateSoundFxVolumeEvent> {
public:
    VolumeEvents() {
        EventBus::AddListener<UpdateMusicVolumeEvent>(this);
        EventBus::AddListener<UpdateSoundFxVolumeEvent>(this);
    }
    ~VolumeEvents() override {
        EventBus::RemoveListener<UpdateMusicVolumeEvent>(this);
        EventBus::RemoveListener<UpdateSoundFxVolumeEvent>(this);
    }
    void OnEvent(UpdateMusicVolumeEvent) override { ++music; }
    void OnEvent(UpdateSoundFxVolumeEvent) override { ++soundFx; }
    int music = 0;
    int soundFx = 0;
};

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { SettingsStore::init(); }
    // Built with the fixture, before SetUp runs, so init already finds this store in place.
    test::TempPrefStore store;
};

TEST_F(SettingsStoreTest, FreshStoreHasDefaultsAndCountsStarts) {
    EXPECT_EQ(SettingsStore::soundFx, 1.0f);
    EXPECT_EQ(SettingsStore::music, 1.0f);
    EXPECT_TRUE(SettingsStore::isVibrationEnabled);
    EXPECT_TRUE(VibrationHelper::isHapticEnabled());
    EXPECT_EQ(SettingsStore::sessionCount, 1);
    EXPECT_FALSE(SettingsStore::hasPresentedTutorial());
    // Defaults are not written back.
    EXPECT_FALSE(PrefStore::hasKey(std::string(SettingsStore::kMusicKey)));

    // The count is staged, not flushed: a restart before any flush loses it.
    store.reopen();
    SettingsStore::init();
    EXPECT_EQ(SettingsStore::sessionCount, 1);
    // The next flush by anyone takes it along.
    PrefStore::save();
    store.reopen();
    // Reads the flushed 1 and raises it to 2.
    SettingsStore::init();
    EXPECT_EQ(SettingsStore::sessionCount, 2);
}

TEST_F(SettingsStoreTest, SessionCountStopsAtTheIntMaximum) {
    // One more than this would overflow a signed int, so the start must leave the count as it is,
    // both in the field and in the store.
    PrefStore::setInt(std::string(SettingsStore::kSessionCountKey), std::numeric_limits<int>::max());
    SettingsStore::init();
    EXPECT_EQ(SettingsStore::sessionCount, std::numeric_limits<int>::max());
    EXPECT_EQ(PrefStore::getInt(std::string(SettingsStore::kSessionCountKey)), std::numeric_limits<int>::max());
}

TEST_F(SettingsStoreTest, ChangesSurviveARestart) {
    SettingsStore::setMusicVolume(0);
    SettingsStore::setSoundFxVolume(0.25f);
    SettingsStore::setVibration(false);
    SettingsStore::setPresentedTutorial();
    // The setter passes the flag on to the haptic helper at once, without another init.
    EXPECT_FALSE(VibrationHelper::isHapticEnabled());

    store.reopen();  // each setter flushed on its own
    // -1 lies outside the volume range, so the checks below can pass only if init loaded the
    // fields from the store.
    SettingsStore::music = SettingsStore::soundFx = -1;
    SettingsStore::init();
    EXPECT_EQ(SettingsStore::music, 0.0f);
    EXPECT_EQ(SettingsStore::soundFx, 0.25f);
    EXPECT_FALSE(SettingsStore::isVibrationEnabled);
    EXPECT_FALSE(VibrationHelper::isHapticEnabled());
    EXPECT_TRUE(SettingsStore::hasPresentedTutorial());
}

TEST_F(SettingsStoreTest, VolumeEventOnlyOnAChange) {
    VolumeEvents events;
    SettingsStore::setMusicVolume(0);
    EXPECT_EQ(events.music, 1);
    EXPECT_EQ(events.soundFx, 0);
    SettingsStore::setMusicVolume(0);  // same value: saved again, no event
    EXPECT_EQ(events.music, 1);
    SettingsStore::setMusicVolume(1);
    EXPECT_EQ(events.music, 2);

    SettingsStore::setSoundFxVolume(1);  // already 1
    EXPECT_EQ(events.soundFx, 0);
    SettingsStore::setSoundFxVolume(0.5f);
    EXPECT_EQ(events.soundFx, 1);
    EXPECT_EQ(events.music, 2);

    // Vibration raises neither.
    SettingsStore::setVibration(false);
    // Two music events and one sound event were counted above, and the sum is still 3.
    EXPECT_EQ(events.music + events.soundFx, 3);
}

// A listener may read the new volume from the static field, so the setter has to store it before
// raising the event.
TEST_F(SettingsStoreTest, FieldIsSetBeforeTheEventIsRaised) {
    struct Reader : EventListener<UpdateMusicVolumeEvent> {
        float seen = -1;
        void OnEvent(UpdateMusicVolumeEvent) override { seen = SettingsStore::music; }
    } reader;
    EventBus::AddListener<UpdateMusicVolumeEvent>(&reader);
    SettingsStore::setMusicVolume(0.3f);
    // Reader does not unregister itself, so it is removed by hand before it goes out of scope.
    EventBus::RemoveListener<UpdateMusicVolumeEvent>(&reader);
    EXPECT_EQ(reader.seen, 0.3f);
}

// Saved numbers may be out of range. Vibration is on for 5 and 1 but off for 0 and -4, so being
// nonzero is not enough. Volumes are held to 0..1, which turns 3 into 1 and -2 into 0, while NaN
// falls back to the default of 1.
TEST_F(SettingsStoreTest, SavedValuesAreReadLeniently) {
    const struct {
        int vibration;
        float volume;
        bool enabled;
        float expectedVolume;
    } cases[] = {
        {5, 0.5f, true, 0.5f},
        {1, 3.0f, true, 1.0f},
        {0, -2.0f, false, 0.0f},
        {-4, std::numeric_limits<float>::quiet_NaN(), false, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vibration);
        PrefStore::setInt(std::string(SettingsStore::kVibrationKey), c.vibration);
        PrefStore::setFloat(std::string(SettingsStore::kMusicKey), c.volume);
        SettingsStore::init();
        EXPECT_EQ(SettingsStore::isVibrationEnabled, c.enabled);
        EXPECT_EQ(SettingsStore::music, c.expectedVolume);
    }
}

}  // namespace
}  // namespace Quorin
