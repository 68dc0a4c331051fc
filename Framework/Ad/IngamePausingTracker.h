#pragma once

#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Quorin {

// Why the app is about to leave the foreground when the game itself sends it away.
enum class IngamePausingSource : std::int32_t { None = 0, Ad = 1, Iap = 2, Rating = 3, Sharing = 4 };

// Records the game's own reason for leaving the foreground (a full-screen ad, the rating flow) and
// forgets it shortly after the app is back. A reset waits one frame for a delay of 0, otherwise
// that many seconds of game time; every new reset request replaces the pending one, so the last
// request decides. Back in the foreground the source is cleared one frame later, even when a
// longer reset was pending.
class IngamePausingTracker : public engine::Component {
public:
    // The tracker, or none while no tracker object lives.
    static IngamePausingTracker* instance() { return instance_.get(); }

    // Sets the source and drops a pending reset; a delay above 0 asks for a reset that much later.
    void setPausingSource(IngamePausingSource pausingSource, float autoResetDelay);
    // Only while a source is set: replaces a pending reset with one `delay` seconds away.
    void resetPausingSourceDelayed(float delay);
    void resetPausingSource() { pausingSource_ = IngamePausingSource::None; }
    void stopCoroutineResetPausingSource();
    bool isPausedByIngameSource() const { return pausingSource_ != IngamePausingSource::None; }
    IngamePausingSource pausingSource() const { return pausingSource_; }

protected:
    // Publishes the tracker as soon as it exists, so an ad shown in its first frame is recorded.
    void onCreate() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    static engine::Routine coroutineResetPausingSource(IngamePausingTracker* self, float delay);

    IngamePausingSource pausingSource_ = IngamePausingSource::None;
    engine::RoutineRef coroutineResetting_;

    static inline engine::Handle<IngamePausingTracker> instance_;
};

}  // namespace Quorin
