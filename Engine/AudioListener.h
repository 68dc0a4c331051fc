#pragma once

namespace engine {

// The audio output as a whole: its master volume, applied on top of every source's, and a pause
// that holds every source (their times, delays and pending starts stand still, and their playing
// flags stay as they are) until it is lifted. Reset by Runtime::reset.
class AudioListener {
public:
    static float masterVolume() { return volume_; }
    // Clamped into [0, 1]; not a number counts as 0.
    static void setMasterVolume(float volume) { volume_ = volume > 0 ? (volume < 1 ? volume : 1) : 0; }
    static bool isPaused() { return paused_; }
    static void setPaused(bool paused) { paused_ = paused; }
    static void reset() {
        volume_ = 1;
        paused_ = false;
    }

private:
    static inline float volume_ = 1;
    static inline bool paused_ = false;
};

}  // namespace engine
