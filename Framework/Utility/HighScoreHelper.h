#pragma once

#include <string_view>

namespace Quorin {

// Two saved records: the best crossed round and a winning streak. Each change flushes at once.
class HighScoreHelper {
public:
    static constexpr std::string_view kBestCrossedRoundKey = "highscore.bestCrossedRoundParty1";
    static constexpr std::string_view kWinningStreakKey = "highscore.winningStreakPvp";

    static int getBestCrossedRoundParty1();  // 0 when absent
    // Saves `round` only when it beats the saved best.
    static void checkToSetBestCrossedRoundParty1(int round);
    static int getWinningStreakPvp();  // 0 when absent
    // Saves the streak + 1 and returns it.
    static int increaseWinningStreakPvp();
    static void resetWinningStreakPvp();
};

}  // namespace Quorin
