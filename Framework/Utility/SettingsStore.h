#pragma once

#include <string_view>

namespace Quorin {

// The player's settings, the app's start count and the first-run story flag, in the preference
// store. Loaded once by init at start-up; each setter writes through and flushes at once. Readers
// use the fields directly. Main thread only.
class SettingsStore {
public:
    static constexpr std::string_view kSoundFxKey = "settings.soundFx";
    static constexpr std::string_view kMusicKey = "settings.music";
    static constexpr std::string_view kVibrationKey = "settings.vibration";
    static constexpr std::string_view kSessionCountKey = "settings.sessionCount";
    static constexpr std::string_view kTutorialPresentedKey = "settings.tutorialPresented";

    // Volumes in [0, 1], factors of every effect and music volume.
    static inline float soundFx = 1;
    static inline float music = 1;
    static inline bool isVibrationEnabled = true;
    // Starts of the app, this one included once init has run.
    static inline int sessionCount = 0;

    // Reads every setting (absent ones take their defaults, which are not written back), passes
    // vibration to VibrationHelper, and counts this start: the new count is written but not
    // flushed, so it reaches the disk with the next flush by anyone.
    static void init();

    // Store, flush, and raise UpdateMusicVolumeEvent / UpdateSoundFxVolumeEvent when the value
    // changed. The same value again writes and flushes but raises nothing.
    static void setMusicVolume(float value);
    static void setSoundFxVolume(float value);
    // Store, pass to VibrationHelper, flush. No event.
    static void setVibration(bool isEnabled);

    static bool hasPresentedTutorial();
    // Sets the flag for good and flushes; nothing clears it.
    static void setPresentedTutorial();

private:
    static float readVolume(std::string_view key);
};

}  // namespace Quorin
