#pragma once

#include <cstdint>
#include <string_view>

#include "Helper/ClaimStatus.h"

namespace Quorin {

// The survival pass: a level track fed by spent stamina, one level per 30 points, with three
// reward tracks (free, VIP, premium) that each remember the last level claimed (-1: none) and two
// purchase flags for the paid tracks. Every change is saved at once. Main thread only.
class SurvivalPassStore {
public:
    static constexpr std::int32_t staminaPerLevel = 30;

    static constexpr std::string_view kSpentStaminaKey = "SurvivalPassSpentStamina";
    static constexpr std::string_view kLastClaimedFreeKey = "SurvivalPassLastClaimedFree";
    static constexpr std::string_view kLastClaimedVipKey = "SurvivalPassLastClaimedVip";
    static constexpr std::string_view kLastClaimedPremiumKey = "SurvivalPassLastClaimedPremium";
    static constexpr std::string_view kPurchasedVipKey = "SurvivalPassPurchasedVip";
    static constexpr std::string_view kPurchasedPremiumKey = "SurvivalPassPurchasedPremium";

    // Start-up, right after the stamina store: reads the saved numbers and derives the levels.
    static void init();
    // Adds to the spent stamina (saturating), saved.
    static void onSpendStamina(std::int32_t amount);

    // A read before init reads the saved numbers first.
    static std::int32_t spentStamina();
    static float nextPassIndex();
    // Levels earned.
    static std::int32_t nextPassIndexRounded();
    // Progress inside the current level.
    static std::int32_t currentLevelStaminaProgress();
    static std::int32_t lastClaimedPassFreeIndex();
    static std::int32_t lastClaimedPassVipIndex();
    static std::int32_t lastClaimedPassPremiumIndex();

    static void setLastClaimedPassFreeIndex(std::int32_t index);
    static void setLastClaimedPassVipIndex(std::int32_t index);
    static void setLastClaimedPassPremiumIndex(std::int32_t index);

    static ClaimStatus getPassFreeRewardStatus(std::int32_t passIndex);
    static ClaimStatus getPassVipRewardStatus(std::int32_t passIndex);
    static ClaimStatus getPassPremiumRewardStatus(std::int32_t passIndex);

    static bool isPurchasedVipPack();
    static void setPurchasedVipPack();
    static bool isPurchasedPremiumPack();
    static void setPurchasedPremiumPack();

    // Back to the start: nothing spent or claimed, both purchase flags removed; one commit.
    static void resetSurvivalPass();

private:
    static void ensureLoaded();
    static void recompute();
    static ClaimStatus statusOf(std::int32_t lastClaimed, std::int32_t passIndex);

    static inline std::int32_t spentStamina_ = 0;
    static inline float nextPassIndex_ = 0;
    static inline std::int32_t nextPassIndexRounded_ = 0;
    static inline std::int32_t currentLevelStaminaProgress_ = 0;
    static inline std::int32_t lastClaimedFree_ = -1;
    static inline std::int32_t lastClaimedVip_ = -1;
    static inline std::int32_t lastClaimedPremium_ = -1;
    static inline bool loaded_ = false;
};

}  // namespace Quorin
