/*
 * Opens the notice through the base class, then starts a routine that waits out its lifetime and
 * calls Close.
 */
#include "Popup/PopupRoundWarning.h"

#include "Engine/Routine.h"

namespace Quorin {

namespace {

engine::Routine closeLater(PopupRoundWarning* self) {
    co_await engine::wait::seconds(PopupRoundWarning::kLifeSeconds);
    self->Close();
}

}  // namespace

void PopupRoundWarning::Open() {
    Popup::Open();
    startRoutine(closeLater(this));
}

}  // namespace Quorin
