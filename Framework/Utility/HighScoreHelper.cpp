/*
 * Keeps a best round and a winning streak in the preference store, reading the stored value afresh
 * on each call and saving after each write.
 */
#include "Framework/Utility/HighScoreHelper.h"

#include <string>

#include "Engine/PrefStore.h"

namespace Quorin {

using engine::PrefStore;

int HighScoreHelper::getBestCrossedRoundParty1() { return PrefStore::getInt(std::string(kBestCrossedRoundKey), 0); }

void HighScoreHelper::checkToSetBestCrossedRoundParty1(int round) {
    // A tie returns here too, so an equal round causes no write.
    if (round <= getBestCrossedRoundParty1()) return;
    PrefStore::setInt(std::string(kBestCrossedRoundKey), round);
    PrefStore::save();
}

int HighScoreHelper::getWinningStreakPvp() { return PrefStore::getInt(std::string(kWinningStreakKey), 0); }

int HighScoreHelper::increaseWinningStreakPvp() {
    const int streak = getWinningStreakPvp() + 1;
    PrefStore::setInt(std::string(kWinningStreakKey), streak);
    PrefStore::save();
    return streak;
}

void HighScoreHelper::resetWinningStreakPvp() {
    // With the key gone, the getter falls back to 0 and the next increase returns 1.
    PrefStore::deleteKey(std::string(kWinningStreakKey));
    PrefStore::save();
}

}  // namespace Quorin
