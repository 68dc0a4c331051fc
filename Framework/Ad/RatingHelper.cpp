/*
 * Keeps the last prompt day and the rated mark in memory, and each setter writes memory and store
 * together so that the two agree.
 */
#include "Framework/Ad/RatingHelper.h"

#include "Engine/Clock.h"
#include "Engine/PrefStore.h"

namespace Quorin {

bool RatingHelper::canRequestRating() {
    if (alreadyRated) return false;
    // A prompt on the 14th blocks the rest of the 14th; the starting value 0 matches no day.
    return engine::Clock::now().day != lastDayRequestRating;
}

void RatingHelper::setDayRequestRating() {
    lastDayRequestRating = engine::Clock::now().day;
    engine::PrefStore::setInt(kLastDayKey, lastDayRequestRating);
    engine::PrefStore::save();
}

void RatingHelper::setRated() {
    alreadyRated = true;
    engine::PrefStore::setInt(kRatedKey, 1);
    engine::PrefStore::save();
}

void RatingHelper::init() {
    lastDayRequestRating = engine::PrefStore::getInt(kLastDayKey, 0);
    alreadyRated = engine::PrefStore::getInt(kRatedKey, 0) > 0;
}

}  // namespace Quorin
