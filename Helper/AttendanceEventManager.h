#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "AssetData/EventAttendanceAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Clock.h"
#include "Framework/Utility/DataManager.h"
#include "Framework/Utility/ManagerSingleton.h"
#include "Helper/ClaimStatus.h"

namespace Quorin {

// The 7-day and 14-day attendance events. Both start at midnight of the first run and repeat for
// ever in seasons of periodDay days: periodActivationDay active days, in which one reward a
// calendar day can be claimed in list order, then the inactive days. Each season keeps its claims
// under its own number, so a new season starts with nothing claimed; the last claim date is one
// per event, so no two claims fall on one calendar day, even across a season boundary.
//
// Days are counted from the saved start date on the local clock (engine::Clock), never from the
// number of claims. An event without a record, or with a season length that is not positive, is
// never active. Main thread only.
class AttendanceEventManager : public ManagerSingleton<AttendanceEventManager>, public DataManager {
public:
    static constexpr std::string_view kRemainingTimeFormat = "Remaining time: <color=#31C6D4>{0}</color>";

    // Saved keys; the event's value name (and the season number) are appended.
    static constexpr std::string_view kInitializedKey = "AttendanceEventInitialized";
    static constexpr std::string_view kStartTimePrefix = "AttendanceEventStart_";
    static constexpr std::string_view kLastClaimedIndexPrefix = "AttendanceEventLastClaimed_";
    static constexpr std::string_view kLastClaimDatePrefix = "AttendanceEventLastClaimDate_";

    // First run: marks the events started and saves today 00:00 as both start dates, in one
    // commit. Later runs only write a start date that is missing or unreadable (today 00:00), so a
    // lost date fixes itself once instead of moving with every day.
    void init() override;
    void lateInit() override {}

    void setStartTime(AttendanceEventId id);
    // Today 00:00 when absent or unreadable.
    engine::DateTime getStartTime(AttendanceEventId id) const;
    // The first record of the event in the lobby's holder, or in the content registry while no
    // lobby is loaded; none without one.
    std::shared_ptr<EventAttendanceAsset> getEventAsset(AttendanceEventId id) const;

    int getEventSeason(AttendanceEventId id) const;
    // Positive in the first periodActivationDay days of every season, zero or negative after; 0
    // with the clock before the start date. Never above periodActivationDay days.
    std::int64_t getActivationRemainingTimeSeconds(AttendanceEventId id) const;
    bool isEventActivating(AttendanceEventId id) const { return getActivationRemainingTimeSeconds(id) > 0; }

    ClaimStatus getRewardStatus(AttendanceEventId id, int rewardIndex) const;
    bool hasReadyClaimReward(AttendanceEventId id) const;
    // Stores rewardIndex as this season's last claim and today as the last claim date, in one
    // commit. Takes any index: the order of claims is kept by getRewardStatus.
    void setClaimed(AttendanceEventId id, int rewardIndex);

    static std::string startTimeKey(AttendanceEventId id);
    static std::string lastClaimedIndexKey(AttendanceEventId id, int season);
    static std::string lastClaimDateKey(AttendanceEventId id);

private:
    // Days since the start date, with the fraction of today.
    double daysSinceStart(AttendanceEventId id) const;
    int lastClaimedIndex(AttendanceEventId id) const;
    bool claimedToday(AttendanceEventId id) const;
};

}  // namespace Quorin
