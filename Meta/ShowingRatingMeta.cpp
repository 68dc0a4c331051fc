/*
 * Waits out the delay, tests the conditions once, then hands the popup queue a task. The task
 * passes its completion callback to the popup as the closed listener, so closing the popup is what
 * ends the queue's turn.
 */
#include "Meta/ShowingRatingMeta.h"

#include <functional>
#include <memory>

#include "Framework/Ad/RatingHelper.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/SessionRecorder.h"
#include "AssetData/Vocabulary/BattleResult.h"
#include "Framework/Ui/PopupQueueMeta.h"
#include "Popup/PopupRating.h"

namespace Quorin {

engine::Routine ShowingRatingMeta::coroutineQueingPopups(ShowingRatingMeta* /*self*/) {
    co_await engine::wait::seconds(kDelaySeconds);
    const SessionRecorder* recorder = SessionRecorder::instance();
    // Read after the wait, not at lobby start; a missing recorder ends the routine just as a lost
    // battle does.
    if (!recorder || recorder->lastGameResult() != BattleResult::Win || !RatingHelper::canRequestRating()) co_return;
    PopupQueueMeta* queue = PopupQueueMeta::instance();
    if (!queue) co_return;
    queue->addToQueue(std::make_shared<QueuedTask>([](std::function<void()> onComplete) {
        CanvasGlobal* hub = CanvasGlobal::instance();
        PopupRating* popup = hub ? hub->showPopupRating() : nullptr;
        // Without a popup nothing would ever close: the queue goes on at once.
        if (!popup) {
            onComplete();
            return;
        }
        popup->setOnClosedListener(std::move(onComplete));
    }));
}

}  // namespace Quorin
