/*
 * Shows or hides the black-market entrance by the time left that BlackMarketStore reports.
 * checkShowUp() starts a countdown routine, which redraws the text each second and finally hides
 * the button.
 */
#include "Meta/MetaBlackMarket.h"

#include "Framework/Utility/ComponentExtensions.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/BattleConstants.h"
#include "Helper/BlackMarketStore.h"

namespace Quorin {

void MetaBlackMarket::onApplicationPause(bool paused) {
    // The countdown merely subtracts one per wait, so on resuming the time left is read from the
    // store again.
    if (!paused) ComponentExtensions::invokeDelayed(*this, 0, [this] { checkShowUp(); });
}

void MetaBlackMarket::checkShowUp() {
    // The store's one rule for the window, which also keeps it shut while the clock stands before
    // the show-up.
    const int left = BlackMarketStore::checkShowUpTimeLeft();
    // Ends a countdown from an earlier check; otherwise two would write to the same text.
    stopAllRoutines();
    if (left <= 0) {
        if (engine::SceneObject* button = buttonBlackMarket.get()) button->setActive(false);
        return;
    }
    startRoutine(showUpBlackMarket(this, left));
}

engine::Routine MetaBlackMarket::showUpBlackMarket(MetaBlackMarket* self, int left) {
    if (engine::SceneObject* button = self->buttonBlackMarket.get()) button->setActive(true);
    while (true) {
        // Zero is still drawn: from 2 the text shows 2, 1 and 0, and the button is hidden at -1.
        if (left < 0) {
            if (engine::SceneObject* button = self->buttonBlackMarket.get()) button->setActive(false);
            co_return;
        }
        self->showTimeLeft(left);
        --left;
        co_await engine::wait::seconds(BattleConstants::kWaitOneSecond);
    }
}

void MetaBlackMarket::showTimeLeft(int left) {
    if (engine::Text* t = textTimeLeft.get())
        t->text = StringUtility::FormatString(kTimeLeftFormat, StringUtility::formatTimer(left));
}

}  // namespace Quorin
