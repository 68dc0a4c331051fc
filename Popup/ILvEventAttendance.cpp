/*
 * Shows one day of an attendance event and pays out its reward on a tap. setData finds the event's
 * asset and builds the reward's icon, and updateMarkers turns the manager's status into one of
 * three looks. A claim asks the manager again instead of relying on the stored status, then marks
 * the day, resolves the reward and announces the change.
 */
#include "Popup/ILvEventAttendance.h"

#include <vector>

#include "Engine/PrefStore.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/PrefabCatalog.h"
#include "Helper/AttendanceEventManager.h"
#include "Helper/PackageRewardService.h"
#include "Popup/PopupListPackageReward.h"

namespace Quorin {

// Null when no asset is set or the index is outside its list: with 14 rewards, 0 to 13 are valid
// and 14 gives null. Callers rely on this as their only range check.
const PackageItem* ILvEventAttendance::reward() const {
    if (!eventAsset_ || itemIndex_ < 0 || itemIndex_ >= static_cast<int>(eventAsset_->listReward.size())) return nullptr;
    return &eventAsset_->listReward[static_cast<std::size_t>(itemIndex_)];
}

void ILvEventAttendance::setData(AttendanceEventId eventId, int itemIndex) {
    eventId_ = eventId;
    itemIndex_ = itemIndex;
    eventAsset_ = AttendanceEventManager::instance().getEventAsset(eventId);
    // The index counts from 0 and the shown day from 1, so index 6 reads as day 7.
    if (engine::Text* day = textDay.get()) day->text = StringUtility::FormatString(kDayFormat, itemIndex + 1);
    if (rewardWidget_) engine::SceneObject::destroy(rewardWidget_->owner());
    rewardWidget_ = {};
    engine::SceneObject* container = itemResourceContainer.get();
    if (const PackageItem* line = reward(); line && container) {
        if (engine::Handle<ItemResource> original = PrefabCatalog::getPrefabItemResource(line->rewardType)) {
            ItemResource* icon = engine::SceneObject::instantiate(*original, container);
            icon->owner()->setAnchoredPosition({0, 0});
            icon->setData(*line);
            // A drawn amount shows its largest value.
            icon->setAmount(line->randomAmount ? line->rangedAmount.max : line->amount);
            rewardWidget_ = icon;
        }
    }
    updateMarkers();
}

void ILvEventAttendance::updateMarkers() {
    // A cell without a reward falls back to InProgress, so it looks locked instead of claimable.
    status_ = reward() ? AttendanceEventManager::instance().getRewardStatus(eventId_, itemIndex_) : ClaimStatus::InProgress;
    if (engine::SceneObject* locked = markerLocked.get()) locked->setActive(status_ == ClaimStatus::InProgress);
    if (engine::SceneObject* ready = markerReadyClaim.get()) ready->setActive(status_ == ClaimStatus::ReadyClaim);
    if (engine::SceneObject* claimed = markerClaimed.get()) claimed->setActive(status_ == ClaimStatus::Claimed);
}

void ILvEventAttendance::onClickToClaimReward() {
    const PackageItem* line = reward();
    if (!line) return;
    AttendanceEventManager& events = AttendanceEventManager::instance();
    {
        // The claimed day and its reward: one commit.
        engine::PrefStore::Batch batch;
        // The day may have changed state since the cell was drawn. In that case nothing is granted
        // and only the markers are corrected.
        if (events.getRewardStatus(eventId_, itemIndex_) != ClaimStatus::ReadyClaim) {
            updateMarkers();
            return;
        }
        // Marked before the reward is handled, so a second tap finds the day already claimed and
        // stops at the check above.
        events.setClaimed(eventId_, itemIndex_);
        updateMarkers();
        // Drawn amounts and grade placeholders become real cards before they are granted.
        std::vector<PackageItem> rewards = PackageRewardService::validateListPackageItem({*line}, 1);
        if (CanvasGlobal* hub = CanvasGlobal::instance()) {
            PopupListPackageReward* list = hub->showPopupListPackageReward(std::move(rewards), "", true);
            // The list may outlive this cell, so its listener holds a handle and does nothing once
            // the cell is gone.
            const engine::Handle<ILvEventAttendance> self(this);
            list->setOnClosedListener([self] {
                if (ILvEventAttendance* cell = self.get()) cell->updateMarkers();
            });
        } else {
            // With no canvas there is no list to open, so the resolved rewards are saved directly.
            PackageRewardService::saveReward(rewards);
        }
    }
    // Sent once the batch has ended, so listeners such as the event buttons' alarms read the
    // claimed state.
    CheckNotificationEvent::trigger();
}

}  // namespace Quorin
