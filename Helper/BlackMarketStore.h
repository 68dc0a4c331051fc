#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AssetData/Vocabulary/PackageItem.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Clock.h"
#include "Framework/Utility/WeightedRandomizer.h"

namespace Quorin {

// One offer of the black market. The fields are the cache's saved members, in this order.
struct BlackMarketPackageItem {
    std::int32_t rewardType = 0;     // a RewardType number: Hero or Relic
    std::int32_t amount = 0;         // cards, rolled when the offer was drawn
    std::int32_t itemId = 0;         // the hero or relic id
    std::int32_t priceCurrency = 0;  // a PriceCurrency number: Diamond or Gold
    std::int32_t price = 0;

    // Type and id copied, a ranged amount rolled (both ends possible); no price.
    static BlackMarketPackageItem fromPackageItem(const PackageItem& packageItem);
    // A fixed-amount reward line of the offer.
    PackageItem toPackageItem() const;

    bool operator==(const BlackMarketPackageItem&) const = default;
};

// The offer list as the preference store keeps it.
//
// Saved form (fixed): compact JSON, {"listPackage":[{"rewardType":11,"amount":2,"itemId":5,
// "priceCurrency":1,"price":100},...]}, members in that order, every value an integer. Reading
// takes any JSON text of that shape (white space, member order and extra members are free);
// anything else is not a cache.
struct BlackMarketPackageCache {
    std::vector<BlackMarketPackageItem> listPackage;

    static BlackMarketPackageCache fromListPackageItem(const std::vector<PackageItem>& listPackageItem);

    std::string toJson() const;
    // None, with the reason, for a text that is not a cache.
    static std::optional<BlackMarketPackageCache> fromJson(std::string_view text, std::string& why);
};

// The black market: open for 4 hours in every 6, six random hero or relic offers for diamonds or
// gold, each bought once, and up to 3 rerolls (one rewarded ad each) per show-up. Every write is
// saved at once. Static, main thread only.
class BlackMarketStore {
public:
    static constexpr int showUpPeriodSeconds = 21600;
    static constexpr int showUpDurationSeconds = 14400;
    static constexpr int refreshCount = 3;
    static constexpr int packageCount = 6;

    static constexpr std::string_view kCacheKey = "BlackMarketPackageCache";
    static constexpr std::string_view kPurchasedIndexKey = "BlackMarketPurchasedIndex";
    static constexpr std::string_view kRefreshCountLeftKey = "BlackMarketRefreshCountLeft";
    static constexpr std::string_view kLastShowUpTimeKey = "BlackMarketLastShowUpTime";
    static constexpr std::string_view kLogTopic = "BlackMarketStore";

    // Magic 5, Rare 3, Epic 1.5, Legendary 0.7.
    static const WeightedRandomizer<HeroGrade>& gradeRate();

    // A new list of packageCount offers, stored with no purchases.
    static void refreshListPackage();
    // The cached offers. A cache that is absent or cannot be read (damaged, cut short, of another
    // shape) is logged and replaced by a fresh list, whose purchases start empty.
    static std::vector<BlackMarketPackageItem> getListPackageFromCache();

    static void setPurchasedIndex(int index);
    static std::vector<int> getListPurchasedIndex();
    static bool isIndexPurchased(int index);

    static int getRefreshCountLeft();
    static void resetRefreshCountLeft();
    // No lower bound: the screen's reroll button stops at 0.
    static void decreaseRefreshCountLeft();

    // On a fresh install opens the first show-up (setLastShowUpTime(now)) and returns now. A
    // stored text that is not a date-time reads as the earliest date, so the next check opens a
    // new show-up.
    static engine::DateTime getLastShowUpTime();
    // A new show-up: the time, a fresh list and refreshCount rerolls, saved in one commit.
    static void setLastShowUpTime(const engine::DateTime& date);

    // The entrance's and the screen's one rule for the window: the whole seconds the market stays
    // open from now, 0 while it is closed, and with the clock before the last show-up. Once a full
    // period (and a second) has passed since the last show-up, opens a new one here and returns
    // showUpDurationSeconds.
    static int checkShowUpTimeLeft();

    // What an offer of the grade costs: [a, b) x 10 diamonds, [a, b) x 100 gold.
    static int rollDiamondPrice(HeroGrade grade);
    static int rollGoldPrice(HeroGrade grade);
};

}  // namespace Quorin
