#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Object.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/PopupSingleton.h"

namespace Quorin {

class ILvDailyReward;

// The daily login reward: diamonds once a calendar day on a seven-day cycle (the counter
// DailyLogin), three times as many after a rewarded ad, and on the seventh day the sign-in hero
// instead while the player does not own it. A claim is one commit of the day's counter, the
// signed-day count and the reward; the reward list that shows it waits in the popup queue.
// Whatever the buttons show, only a day the counter still holds pays: a second tap, an ad that
// pays out after a claim, or a day the clock was set back into grants nothing.
class PopupDailyReward : public PopupSingleton<PopupDailyReward> {
public:
    // Diamonds of days 1 to 7.
    static constexpr std::array<std::int32_t, 7> listReward{100, 100, 200, 100, 100, 300, 500};
    static constexpr int kHeroDayIndex = 6;
    // The rewarded ad's item identifier.
    static constexpr std::string_view kAdItemId = "daily_reward_x3";

    // Authored.
    engine::Handle<ButtonText> buttonAdx3;
    engine::Handle<ButtonText> buttonGet;
    std::vector<engine::Handle<ILvDailyReward>> listItemDailyReward;

    void updateUI() { updateGroupDailyReward(); }
    void updateGroupDailyReward();
    void onClickButtonGet();
    void onClickButtonGetX3();
    void claimTheReward(int multiply);

    // The claim itself, without the screen: false (nothing written) when today's reward is not
    // available. Sets `claimedIndex` to the day index claimed.
    static bool grantTheReward(int multiply, int* claimedIndex = nullptr);
    // Whether today's reward is still there.
    static bool isTodayAvailable();
    static bool isSignInHeroOwned();

protected:
    void onEnable() override;
};

}  // namespace Quorin
