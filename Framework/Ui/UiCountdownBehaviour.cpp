/*
 * Reads the seconds left from a getter, shows them through the prototype text and lets a routine
 * count them down. setData, a refocus and the end of a count all go through restart, which stops
 * the old routine before it starts another.
 */
#include "Framework/Ui/UiCountdownBehaviour.h"

#include <utility>

#include "Engine/SceneObject.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

void UiCountdownBehaviour::setData(std::string prototype, RcGetter<std::int64_t> getter) {
    prototypeText = std::move(prototype);
    secondLeftGetter = std::move(getter);
    restart();
}

void UiCountdownBehaviour::restart() {
    stopRoutine(countdownRoutine);
    countdownRoutine = {};
    const std::int64_t secondLeft = secondLeftGetter ? secondLeftGetter() : 0;
    if (secondLeft <= 0) {
        show(0);
        return;
    }
    // A hidden widget cannot host the count; it shows the value and waits for the next restart.
    if (!owner() || !owner()->activeInHierarchy()) {
        show(secondLeft);
        return;
    }
    countdownRoutine = startRoutine(countdown(this, secondLeft));
}

engine::Routine UiCountdownBehaviour::countdown(UiCountdownBehaviour* self, std::int64_t secondLeft) {
    // The routine ends with its host, so `self` outlives every resumption.
    for (;;) {
        // A count from 2 shows 2, 1, 0 and arrives here with -1, one second after the 0.
        if (secondLeft < 0) {
            // Cleared first because restart stops whatever countdownRoutine refers to, which here
            // would be the routine now running.
            self->countdownRoutine = {};
            self->restart();
            co_return;
        }
        self->show(secondLeft);
        --secondLeft;
        co_await engine::wait::seconds(1);
    }
}

void UiCountdownBehaviour::show(std::int64_t secondLeft) {
    const std::string text = StringUtility::FormatString(prototypeText, StringUtility::formatTimer(secondLeft));
    if (!hasTwoStatus) {
        if (textCountdown) textCountdown->text = text;
        return;
    }
    if (!nodeCountdown) return;
    nodeCountdown->setPositive(secondLeft > 0);
    nodeCountdown->setTextPositive(text);
}

}  // namespace Quorin
