#pragma once

#include "AssetData/Vocabulary/PackageItem.h"
#include "AssetData/Vocabulary/Vocabulary.h"

#include <cstdint>
#include <vector>

namespace Quorin {

// An attendance event: active days, then inactive days, then a new season.
struct EventAttendanceAsset {
    AttendanceEventId attendanceId = AttendanceEventId::Attendance14Day;
    std::int32_t periodActivationDay = 0;
    std::int32_t periodInactivationDay = 0;
    std::vector<PackageItem> listReward;  // one line per attendance day

    std::int32_t periodDay() const { return periodActivationDay + periodInactivationDay; }
};

}  // namespace Quorin
