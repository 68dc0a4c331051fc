#pragma once

#include <memory>
#include <string_view>

#include "AssetData/EventAttendanceAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemResource.h"
#include "Helper/ClaimStatus.h"

namespace Quorin {

// One day of an attendance event: its reward and exactly one marker of its status (locked,
// ready, claimed). A claim is one commit of the claimed day and its reward, and only a day the
// store finds ready pays: a second tap, or a day the clock was set back or forward into, grants
// nothing.
class ILvEventAttendance : public engine::Component {
public:
    static constexpr std::string_view kDayFormat = "Day {0}";

    // Authored.
    engine::Handle<engine::Text> textDay;
    engine::Handle<engine::SceneObject> itemResourceContainer;
    engine::Handle<engine::SceneObject> markerLocked;
    // Holds the claim button.
    engine::Handle<engine::SceneObject> markerReadyClaim;
    engine::Handle<engine::SceneObject> markerClaimed;

    void setData(AttendanceEventId eventId, int itemIndex);
    void onClickToClaimReward();
    // Shows the marker of the store's status now.
    void updateMarkers();

    AttendanceEventId eventId() const { return eventId_; }
    int itemIndex() const { return itemIndex_; }
    const std::shared_ptr<EventAttendanceAsset>& eventAsset() const { return eventAsset_; }
    ClaimStatus status() const { return status_; }

private:
    const PackageItem* reward() const;

    AttendanceEventId eventId_ = AttendanceEventId::Attendance14Day;
    int itemIndex_ = -1;
    std::shared_ptr<EventAttendanceAsset> eventAsset_;
    engine::Handle<ItemResource> rewardWidget_;
    ClaimStatus status_ = ClaimStatus::InProgress;
};

}  // namespace Quorin
