#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "AssetData/Vocabulary/PackageItem.h"
#include "AssetData/ProductPackageAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Framework/Utility/RcCallback.h"
#include "Framework/Utility/WeightedRandomizer.h"

namespace Quorin {

// Turns reward packages into reward lines and grants them into the stores; charges prices that
// are not paid with real money. Stateless, main thread only.
//
// Typical use: build (or take a stored list), validate, show, then saveReward. A purchase without
// money: checkToBuyWithPricingNonIap, whose success action builds, validates and grants.
class PackageRewardService {
public:
    // The id the ad helper logs for prices paid with a rewarded ad.
    static constexpr std::string_view kAdPricingItemId = "package_pricing_ad";

    // Diamond, Gold, MagicRune: lines of these types merge by type alone.
    static const std::vector<RewardType>& mergeableTypes();
    // Hero and Relic lines merge only with lines of the same item id.
    static bool shouldCheckItemIdForSameItem(RewardType type);

    // Adds reward's amount to the first line it merges with (same type, and same item id for
    // heroes and relics; only mergeable types otherwise), else appends it. Amounts saturate.
    static void addUniqueRewardToList(const PackageItem& reward, std::vector<PackageItem>& list);
    static void addUniqueRewardsToList(const std::vector<PackageItem>& listFrom, std::vector<PackageItem>& listTo);

    // A new merged list: each line's amount (drawn from its range when randomAmount) times
    // percent, computed in single precision and rounded half to even; lines that round to 0 are
    // dropped. A random Hero or Relic line with an item id from 1 to 6 gets a random item of that
    // grade; when the content has none of that grade the line is dropped.
    static std::vector<PackageItem> validateListPackageItem(const std::vector<PackageItem>& listReward, float percent);
    // The package's lines count times over, validated at 1 (random draws repeat per copy). Empty
    // (logged) for a package type the content lacks.
    static std::vector<PackageItem> buildListPackageItem(PackageType packageType, std::int32_t count);
    // count draws of a grade, each turned into a line by packageItemGetter and merged; not
    // validated.
    static std::vector<PackageItem> buildListPackageItem(const WeightedRandomizer<HeroGrade>& gradeRate,
                                                         std::int32_t count,
                                                         const RcCallback<PackageItem, HeroGrade>& packageItemGetter);
    // Cards of a random hero of the grade: 1-3 below Rare, 1-2 for Rare and Epic, else 1.
    static PackageItem getPackageItemHero(HeroGrade grade);
    // Cards of a random relic of the grade: 1-2 below Rare, else 1.
    static PackageItem getPackageItemRelic(HeroGrade grade);

    // Each line into the store of its reward type, all in one commit. Counters are not refreshed
    // and no event is raised (the stamina store raises its own); an unknown type is ignored.
    static void saveReward(const std::vector<PackageItem>& listReward);
    static void saveReward(const PackageItem& reward);

    // The first product package of the registry with that type; none without one or without a
    // registry.
    static std::shared_ptr<ProductPackageAsset> getPackageAsset(PackageType packageType);
    // The amount of the package's first Diamond (or Gold) line; 0 without one.
    static std::int32_t getDiamondAmount(const ProductPackageAsset& packageAsset);
    static std::int32_t getGoldAmount(const ProductPackageAsset& packageAsset);

    // Charges the price, then runs onSuccessCallback; the charge and what the callback grants
    // are one commit. A currency price short of funds shows its store's toast and calls nothing
    // back. An Ad price asks for a rewarded video and calls back when it pays out, then queues the
    // remove-ads check. Free runs the callback at once, and so do Iap and Stamina, which are not
    // charged here (money goes through the purchase flow). An unknown currency runs nothing.
    static void checkToBuyWithPricingNonIap(const PackagePricing& pricing, std::function<void()> onSuccessCallback);
};

}  // namespace Quorin
