#include "Popup/PopupIngameToast.h"

#include "Engine/Routine.h"

namespace Quorin {

namespace {

engine::Routine closeLater(PopupIngameToast* self, float seconds) {
    co_await engine::wait::seconds(seconds);
    self->Close();
}

}  // namespace

void PopupIngameToast::setData(const std::string& text) {
    message = text;
    if (textContent) textContent->text = text;
}

void PopupIngameToast::Open() {
    // Open stops the popup's routines, so the last message's close goes with them.
    Popup::Open();
    startRoutine(closeLater(this, lifeTime));
}

}  // namespace Quorin
