/*
 * Keeps the volume, vibration, session and tutorial settings in step with the preference store.
 * init loads the fields, and the setters then update a field and its stored entry together.
 * Volumes pass through one clamp in both directions, and listeners hear of a change through the
 * event bus.
 */
#include "Framework/Utility/SettingsStore.h"

#include <cmath>
#include <string>

#include "Engine/PrefStore.h"
#include "Engine/Saturate.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/VibrationHelper.h"

namespace Quorin {

using engine::PrefStore;

namespace {

// A volume outside [0, 1] (a damaged entry, a caller's slip) is kept inside it.
float clampVolume(float value, float fallback) {
    // Tested first because NaN fails both comparisons below and would pass through unchanged.
    if (std::isnan(value)) return fallback;
    return value < 0 ? 0.0f : (value > 1 ? 1.0f : value);
}

template <typename Event>
void storeVolume(float& field, std::string_view key, float value) {
    const float old = field;
    field = clampVolume(value, 0);
    PrefStore::setFloat(std::string(key), field);
    PrefStore::save();
    // Raised last, so handlers find the new value in place. The clamped values are compared: going
    // from 1 to 1.5 stores 1 again and raises nothing.
    if (field != old) EventBus::TriggerEvent(Event{});
}

}  // namespace

float SettingsStore::readVolume(std::string_view key) {
    return clampVolume(PrefStore::getFloat(std::string(key), 1.0f), 1.0f);
}

void SettingsStore::init() {
    soundFx = readVolume(kSoundFxKey);
    music = readVolume(kMusicKey);
    isVibrationEnabled = PrefStore::getInt(std::string(kVibrationKey), 1) > 0;
    VibrationHelper::setHapticEnabled(isVibrationEnabled);
    // Each call counts one more session. The sum is made in 64 bits, so a stored INT_MAX stays
    // there instead of overflowing.
    sessionCount = engine::saturatingCast<int>(std::int64_t{PrefStore::getInt(std::string(kSessionCountKey), 0)} + 1);
    PrefStore::setInt(std::string(kSessionCountKey), sessionCount);
}

void SettingsStore::setMusicVolume(float value) { storeVolume<UpdateMusicVolumeEvent>(music, kMusicKey, value); }

void SettingsStore::setSoundFxVolume(float value) {
    storeVolume<UpdateSoundFxVolumeEvent>(soundFx, kSoundFxKey, value);
}

void SettingsStore::setVibration(bool isEnabled) {
    isVibrationEnabled = isEnabled;
    VibrationHelper::setHapticEnabled(isEnabled);
    PrefStore::setInt(std::string(kVibrationKey), isEnabled ? 1 : 0);
    PrefStore::save();
}

bool SettingsStore::hasPresentedTutorial() { return PrefStore::getInt(std::string(kTutorialPresentedKey), 0) == 1; }

void SettingsStore::setPresentedTutorial() {
    PrefStore::setInt(std::string(kTutorialPresentedKey), 1);
    PrefStore::save();
}

}  // namespace Quorin
