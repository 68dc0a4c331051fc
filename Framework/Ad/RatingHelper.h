#pragma once

#include <cstdint>

namespace Quorin {

// The two facts that decide whether the rating prompt may appear: at most once per day of the
// month, and never again once the player answered. Both are stored; init reads them back (the
// start-up calls it, so an answer given in an earlier run holds).
class RatingHelper {
public:
    // False once rated; otherwise true when today's day of the month is not the last one shown.
    static bool canRequestRating();
    // Showing the prompt counts as today's request; saved at once.
    static void setDayRequestRating();
    // Saved at once.
    static void setRated();
    static void init();

    static inline bool alreadyRated = false;
    static inline std::int32_t lastDayRequestRating = 0;  // 1..31; 0: never shown

    // Saved keys: fixed once chosen.
    static constexpr const char* kLastDayKey = "rating.lastDayRequest";
    static constexpr const char* kRatedKey = "rating.rated";
};

}  // namespace Quorin
