#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Routine.h"
#include "Framework/Utility/SoundBuilder.h"

namespace Quorin {

// An endless playlist on the sound manager's music source, running while its object is active.
// Each track fades in over 1 s and is followed by the next one its clip's length plus 1 s (game
// time) after it was started. The authored builders are made non-looping as they are chosen.
class BgmMeta : public engine::Component {
public:
    std::vector<SoundBuilder> listBgm;
    // True: each track a uniform draw from the list (repeats possible); false: list order.
    bool playShuffle = false;
    // The next track in list order; kept across disable and enable.
    int index = 0;

    // The playlist routine: one frame's wait, then tracks until stopped. An empty list plays nothing.
    engine::Routine playBgm();
    // Pause and stop the sound manager's music, when there is one.
    void pauseBgm();
    void stopBgm();

protected:
    void onEnable() override;
    // Pauses the music and ends the playlist; a re-enable begins a new track.
    void onDisable() override;
    void onDestroy() override { stopBgm(); }

private:
    std::size_t nextTrack();
    engine::RoutineRef playlist_;
};

}  // namespace Quorin
