#include "Framework/Utility/DelayedInvoker.h"

namespace Quorin {

engine::Routine DelayedInvoker::invokeDelayed(DelayedInvoker* self) {
    // The routine ends with its host, so `self` outlives every resumption.
    co_await engine::wait::seconds(self->delay);
    self->callback.invoke();
}

void DelayedInvoker::onEnable() { pending_ = startRoutine(invokeDelayed(this)); }

void DelayedInvoker::onDisable() { stopRoutine(pending_); }

}  // namespace Quorin
