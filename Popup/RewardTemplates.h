#pragma once

#include <string_view>

namespace Quorin {

// The templates of the reward screens: the reward list and its chips, the hero-card and relic
// reward icons, the chest opening, the single claim, the quick reward and the idle reward. Laid
// out on the design canvas (1080 wide, the origin at the screen's centre); looks come from the
// looks table by sprite name. Registered before the plain reward icons, which leave these alone.
class RewardTemplates {
public:
    static constexpr std::string_view kPathRewardChip = "Ui/Reward/RewardChip";

    static void registerAll();
};

}  // namespace Quorin
