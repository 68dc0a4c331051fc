#pragma once

#include <cstdint>
#include <string>

#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/UiFocusingBehaviour.h"
#include "Framework/Utility/RcCallback.h"

namespace Quorin {

// A time-left text that ticks down once a second of game time: N, N − 1, ..., 0, and one second
// after 0 it asks the getter again (a new positive value starts a new count; 0 or less shows 0 and
// stops). A return to the app restarts it from the getter. At most one count runs; it stops with
// the object, and re-activating the object does not restart it (setData or onRefocus does).
class UiCountdownBehaviour : public UiFocusingBehaviour {
public:
    // False: the text goes into textCountdown. True: into nodeCountdown, whose positive look shows
    // a running count and whose negative look the end.
    bool hasTwoStatus = false;
    engine::Handle<ItemNodeText> nodeCountdown;
    engine::Handle<engine::Text> textCountdown;
    engine::RoutineRef countdownRoutine;
    // Placeholder {0} receives the time text.
    std::string prototypeText;
    RcGetter<std::int64_t> secondLeftGetter;

    // Keeps both and restarts at once.
    void setData(std::string prototypeText, RcGetter<std::int64_t> secondLeftGetter);
    void onRefocus() override { restart(); }

private:
    void restart();
    void show(std::int64_t secondLeft);
    static engine::Routine countdown(UiCountdownBehaviour* self, std::int64_t secondLeft);
};

}  // namespace Quorin
