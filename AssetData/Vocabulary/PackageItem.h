#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"
#include "AssetData/Vocabulary/MinMax.h"

#include <cstdint>
#include <string>

namespace Quorin {

// One line of a reward. A Hero or Relic line with randomAmount and an itemId from 1 to 6 stands
// for a random hero (or relic) of the HeroGrade with that number.
struct PackageItem {
    RewardType rewardType = RewardType::Diamond;
    bool randomAmount = false;
    std::int32_t amount = 0;
    MinMaxInt rangedAmount;
    std::int32_t itemId = 0;

    PackageItem() = default;
    PackageItem(RewardType rewardType, std::int32_t amount, std::int32_t itemId)
        : rewardType(rewardType), amount(amount), itemId(itemId) {}

    PackageItem clone() const { return *this; }
    void addAmount(std::int32_t n) { amount += n; }
};

// What something costs; pid is the store's product id when the price is in Iap.
struct PackagePricing {
    PriceCurrency priceCurrency = PriceCurrency::Free;
    std::string pid;
    std::int32_t price = 0;

    PackagePricing() = default;
    PackagePricing(PriceCurrency priceCurrency, std::int32_t price) : priceCurrency(priceCurrency), price(price) {}

    bool isPricingIap() const { return priceCurrency == PriceCurrency::Iap; }
};

}  // namespace Quorin
