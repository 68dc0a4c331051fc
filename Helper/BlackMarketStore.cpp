/*
 * Runs a market that opens and closes by the clock, with its whole state in the preference store:
 * the offer list as JSON, the purchased positions, the rerolls left and the last show-up time.
 * checkShowUpTimeLeft measures the time since the last show-up and, once the period is over,
 * starts a new one through setLastShowUpTime, which draws offers and refills the rerolls.
 * getListPackageFromCache parses the saved list and draws another when that fails. Purchases are
 * stored as positions in the list, so drawing a list also clears them.
 */
#include "Helper/BlackMarketStore.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Engine/Json.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/Random.h"
#include "Framework/Utility/DateUtility.h"
#include "Framework/Utility/PrefsIntArray.h"
#include "Helper/PackageRewardService.h"

namespace Quorin {

namespace {

// Paired by position with the pointers from members(), so both must keep the same order. The names
// are also the keys of the saved text: after renaming one, existing caches fail to parse and are
// replaced by new offers.
constexpr std::array<const char*, 5> kItemMembers = {"rewardType", "amount", "itemId", "priceCurrency", "price"};
constexpr std::int64_t kMsPerSecond = 1000;

// The pointers lead into the given item and are valid only as long as it lives. They are not const
// because fromJson fills the item through them.
std::array<std::int32_t*, 5> members(BlackMarketPackageItem& item) {
    return {&item.rewardType, &item.amount, &item.itemId, &item.priceCurrency, &item.price};
}

std::string key(std::string_view k) { return std::string(k); }

}  // namespace

BlackMarketPackageItem BlackMarketPackageItem::fromPackageItem(const PackageItem& packageItem) {
    BlackMarketPackageItem item;
    item.rewardType = static_cast<std::int32_t>(packageItem.rewardType);
    // Rolled once, when the offer is drawn. The result is what gets saved, so the amount stays the
    // same each time the list is read.
    item.amount = packageItem.randomAmount ? packageItem.rangedAmount.random() : packageItem.amount;
    item.itemId = packageItem.itemId;
    return item;
}

PackageItem BlackMarketPackageItem::toPackageItem() const {
    return PackageItem(static_cast<RewardType>(rewardType), amount, itemId);
}

BlackMarketPackageCache BlackMarketPackageCache::fromListPackageItem(const std::vector<PackageItem>& listPackageItem) {
    BlackMarketPackageCache cache;
    cache.listPackage.reserve(listPackageItem.size());
    for (const PackageItem& p : listPackageItem)
        cache.listPackage.push_back(BlackMarketPackageItem::fromPackageItem(p));
    return cache;
}

std::string BlackMarketPackageCache::toJson() const {
    // Ordered, so the members stay in the saved order rather than sorted by name.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Iterates by copy because members() needs an item it may modify, while listPackage is const
    // here.
    for (BlackMarketPackageItem item : listPackage) {
        nlohmann::ordered_json offer = nlohmann::ordered_json::object();
        const auto fields = members(item);
        for (std::size_t i = 0; i < kItemMembers.size(); ++i) offer[kItemMembers[i]] = *fields[i];
        list.push_back(std::move(offer));
    }
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["listPackage"] = std::move(list);
    return document.dump();
}

std::optional<BlackMarketPackageCache> BlackMarketPackageCache::fromJson(std::string_view text, std::string& why) {
    engine::JsonError error;
    const std::optional<nlohmann::json> document = engine::Json::parseText(text, "", error);
    if (!document) {
        why = error.text();
        return std::nullopt;
    }
    // A document that is not an object is treated like an object without the member, so both end
    // in the same reason below.
    const auto list = document->is_object() ? document->find("listPackage") : document->end();
    if (list == document->end() || !list->is_array()) {
        why = "no listPackage array";
        return std::nullopt;
    }
    BlackMarketPackageCache cache;
    for (std::size_t n = 0; n < list->size(); ++n) {
        const nlohmann::json& offer = (*list)[n];
        const std::string where = "listPackage[" + std::to_string(n) + "]";
        // One bad offer rejects the whole list. Skipping it would move the later offers up a
        // place, and the purchase marks, which are positions, would then point at the wrong ones.
        if (!offer.is_object()) {
            why = where + ": not an object";
            return std::nullopt;
        }
        BlackMarketPackageItem item;
        const auto fields = members(item);
        for (std::size_t i = 0; i < kItemMembers.size(); ++i) {
            const auto member = offer.find(kItemMembers[i]);
            std::string reason = "missing";
            int value = 0;
            if (member == offer.end() || !engine::jsondetail::convert(*member, value, reason)) {
                // An offer at position 2 with no price gives "listPackage[2].price: missing".
                why = where + "." + kItemMembers[i] + ": " + reason;
                return std::nullopt;
            }
            *fields[i] = value;
        }
        cache.listPackage.push_back(item);
    }
    return cache;
}

const WeightedRandomizer<HeroGrade>& BlackMarketStore::gradeRate() {
    // Relative weights, not percentages: they add up to 10.2, so Magic comes up in about 49% of
    // draws and Legendary in about 7%.
    static const WeightedRandomizer<HeroGrade> rate({{HeroGrade::Magic, 5.0f},
                                                     {HeroGrade::Rare, 3.0f},
                                                     {HeroGrade::Epic, 1.5f},
                                                     {HeroGrade::Legendary, 0.7f}});
    return rate;
}

// The upper bound is excluded: Rare draws 10 to 19 and costs 100 to 190 diamonds, and Legendary
// costs 1400 to 2090. Magic has no case of its own and takes the default, 40 to 60.
int BlackMarketStore::rollDiamondPrice(HeroGrade grade) {
    switch (grade) {
        case HeroGrade::Rare: return engine::Random::range(10, 20) * 10;
        case HeroGrade::Epic: return engine::Random::range(40, 80) * 10;
        case HeroGrade::Legendary: return engine::Random::range(140, 210) * 10;
        default: return engine::Random::range(4, 7) * 10;
    }
}

// Works like the diamond price in steps of 100: Rare costs 8000 to 11900 gold, Legendary 40000 to
// 79900, and Magic, through the default, 3000 to 4900.
int BlackMarketStore::rollGoldPrice(HeroGrade grade) {
    switch (grade) {
        case HeroGrade::Rare: return engine::Random::range(80, 120) * 100;
        case HeroGrade::Epic: return engine::Random::range(160, 250) * 100;
        case HeroGrade::Legendary: return engine::Random::range(400, 800) * 100;
        default: return engine::Random::range(30, 50) * 100;
    }
}

void BlackMarketStore::refreshListPackage() {
    BlackMarketPackageCache cache;
    for (int n = 0; n < packageCount; ++n) {
        const float r1 = engine::Random::value();
        // Kept in a local because the package and the price both depend on it, and the saved offer
        // has no field for the grade.
        const HeroGrade grade = gradeRate().getRandomObject();
        const PackageItem package = r1 < 0.5f ? PackageRewardService::getPackageItemHero(grade)
                                              : PackageRewardService::getPackageItemRelic(grade);
        BlackMarketPackageItem offer = BlackMarketPackageItem::fromPackageItem(package);
        // A draw separate from r1, so the currency does not depend on whether the offer is a hero
        // or a relic.
        if (engine::Random::value() < 0.5f) {
            offer.priceCurrency = static_cast<std::int32_t>(PriceCurrency::Diamond);
            offer.price = rollDiamondPrice(grade);
        } else {
            offer.priceCurrency = static_cast<std::int32_t>(PriceCurrency::Gold);
            offer.price = rollGoldPrice(grade);
        }
        cache.listPackage.push_back(offer);
    }
    // The list and its purchases change together: a purchase mark must never outlive its offer.
    engine::PrefStore::Batch batch;
    engine::PrefStore::setString(key(kCacheKey), cache.toJson());
    PrefsIntArray::SetIntArray(key(kPurchasedIndexKey), {});
    engine::PrefStore::save();
}

std::vector<BlackMarketPackageItem> BlackMarketStore::getListPackageFromCache() {
    // Doubles as a marker for the log level below. It survives only when the key does not exist,
    // since each failure in fromJson puts its own reason here; a missing cache is then logged as
    // information and a damaged one as a warning.
    std::string why = "absent";
    if (engine::PrefStore::hasKey(key(kCacheKey))) {
        if (auto cache = BlackMarketPackageCache::fromJson(engine::PrefStore::getString(key(kCacheKey)), why))
            return std::move(cache->listPackage);
    }
    const std::string message = "offer cache unreadable (" + why + "): drawing a new list";
    if (why == "absent")
        engine::Log::info(kLogTopic, message);
    else
        engine::Log::report(engine::Log::Level::Warning, kLogTopic, message);
    refreshListPackage();
    std::string again;
    // Reads back what refreshListPackage has just stored, so the caller gets the same list as
    // later calls. If even that fails to parse, the result is empty.
    auto fresh = BlackMarketPackageCache::fromJson(engine::PrefStore::getString(key(kCacheKey)), again);
    return fresh ? std::move(fresh->listPackage) : std::vector<BlackMarketPackageItem>{};
}

void BlackMarketStore::setPurchasedIndex(int index) {
    std::vector<std::int32_t> indices = getListPurchasedIndex();
    // The index is an offer's position in the cached list. Marking it twice keeps one entry and
    // skips the save.
    if (std::find(indices.begin(), indices.end(), index) != indices.end()) return;
    indices.push_back(index);
    PrefsIntArray::SetIntArray(key(kPurchasedIndexKey), indices);
    engine::PrefStore::save();
}

std::vector<int> BlackMarketStore::getListPurchasedIndex() {
    return PrefsIntArray::GetIntArray(key(kPurchasedIndexKey));
}

bool BlackMarketStore::isIndexPurchased(int index) {
    const std::vector<int> indices = getListPurchasedIndex();
    return std::find(indices.begin(), indices.end(), index) != indices.end();
}

int BlackMarketStore::getRefreshCountLeft() { return engine::PrefStore::getInt(key(kRefreshCountLeftKey), 0); }

void BlackMarketStore::resetRefreshCountLeft() {
    engine::PrefStore::setInt(key(kRefreshCountLeftKey), refreshCount);
    engine::PrefStore::save();
}

void BlackMarketStore::decreaseRefreshCountLeft() {
    engine::PrefStore::setInt(key(kRefreshCountLeftKey), getRefreshCountLeft() - 1);
    engine::PrefStore::save();
}

engine::DateTime BlackMarketStore::getLastShowUpTime() {
    // This getter writes on its first call: it opens a show-up, which also draws the offers and
    // sets the rerolls.
    if (!engine::PrefStore::hasKey(key(kLastShowUpTimeKey))) {
        const engine::DateTime now = engine::Clock::now();
        setLastShowUpTime(now);
        return now;
    }
    return DateUtility::getSavedDateTime(key(kLastShowUpTimeKey), engine::DateTime{});
}

void BlackMarketStore::setLastShowUpTime(const engine::DateTime& date) {
    // One commit: a show-up time saved without its list would open a market with no offers.
    engine::PrefStore::Batch batch;
    DateUtility::saveDateTime(key(kLastShowUpTimeKey), date);
    // This call and the next one save on their own, and refreshListPackage opens a batch of its
    // own. The batch above joins all of it into one commit.
    refreshListPackage();
    resetRefreshCountLeft();
}

int BlackMarketStore::checkShowUpTimeLeft() {
    // Integer division cuts towards zero, so a clock less than one second before the show-up gives
    // 0 and counts as open.
    const std::int64_t elapsed = (engine::Clock::now() - getLastShowUpTime()) / kMsPerSecond;
    // The clock is before the show-up: closed until it comes (the window cannot start early, nor
    // a new show-up bring its fresh list and rerolls).
    if (elapsed < 0) return 0;
    const std::int64_t left = showUpDurationSeconds - elapsed;
    if (left > 0) return static_cast<int>(std::min<std::int64_t>(left, std::numeric_limits<int>::max()));
    // With the present constants, 14000 seconds after the show-up leaves 400, the market is closed
    // from 14400 to 21600, and at 21601 a new show-up starts.
    if (elapsed < showUpPeriodSeconds + 1) return 0;
    // Starts from the moment of this check, not from a fixed timetable: after days without a
    // check, one show-up opens now with its full duration. A caller that asks for the time left
    // must therefore expect the offers to change.
    setLastShowUpTime(engine::Clock::now());
    return showUpDurationSeconds;
}

}  // namespace Quorin
