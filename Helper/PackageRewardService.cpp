/*
 * Turns packages and grade draws into merged reward lines, writes such lines to the stores, and
 * takes payment for prices that need no real money. Package lines go through
 * validateListPackageItem, which settles random amounts and grade placeholders into fixed amounts
 * and real item ids, and addUniqueRewardToList joins lines that belong together. saveReward takes
 * each line as it stands, so the list that was validated and shown must be the one that is saved;
 * validating the authored lines again could draw something else. Commits nest: outer methods open
 * a batch around inner ones that open their own.
 */
#include "Helper/PackageRewardService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/Random.h"
#include "Engine/Saturate.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Utility/QueuedTask.h"
#include "Helper/CurrencyStore.h"
#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"
#include "Helper/StaminaStore.h"
#include "Framework/Ui/PopupQueueMeta.h"

namespace Quorin {

namespace {

constexpr const char* kLogTopic = "PackageRewardService";

// Later lines of the same type are not added: Gold lines of 100 and 50 give 100. It reads the
// fixed amount and never draws from a line's range.
std::int32_t firstAmountOf(const ProductPackageAsset& packageAsset, RewardType rewardType) {
    for (const PackageItem& line : packageAsset.listPackage)
        if (line.rewardType == rewardType) return line.amount;
    return 0;
}

// Only a random line is read this way. With randomAmount off, an id of 3 means item 3 itself; with
// it on, 3 means a grade, so a random line cannot name an item whose id falls in this span.
bool isGradePlaceholder(const PackageItem& line) {
    return line.randomAmount && line.itemId >= toNumber(HeroGrade::Common) && line.itemId <= toNumber(HeroGrade::Mythic);
}

// Every type other than Hero is treated as Relic, so callers must have ruled out the remaining
// types first.
std::int32_t randomIdOfGrade(RewardType type, HeroGrade grade) {
    return type == RewardType::Hero ? HeroManager::getRandomHeroIdFromGrade(grade)
                                    : RelicManager::getRandomRelicIdFromGrade(grade);
}

// Gives all currency stores one plain function signature, which lets checkToBuyWithPricingNonIap
// choose a store through a single pointer.
template <typename Store>
bool tryToConsume(std::int32_t price) {
    return Store::tryToConsume(price);
}

// Runs the success action inside one commit, then queues the remove-ads check after the popups
// already queued (run at once without a queue in the scene).
void onAdPriceGranted(const std::function<void()>& onSuccessCallback) {
    {
        // The inner braces end this batch before the remove-ads check starts, so the popup is not
        // part of the grant's own batch.
        engine::PrefStore::Batch batch;
        if (onSuccessCallback) onSuccessCallback();
    }
    if (PopupQueueMeta* queue = PopupQueueMeta::instance()) {
        queue->addToQueue(std::make_shared<QueuedTask>(
            [](std::function<void()> onComplete) { AdHelper::checkForShowingPopupRemoveAd(std::move(onComplete)); }));
    } else {
        AdHelper::checkForShowingPopupRemoveAd({});
    }
}

}  // namespace

const std::vector<RewardType>& PackageRewardService::mergeableTypes() {
    static const std::vector<RewardType> types{RewardType::Diamond, RewardType::Gold, RewardType::MagicRune};
    return types;
}

bool PackageRewardService::shouldCheckItemIdForSameItem(RewardType type) {
    return type == RewardType::Hero || type == RewardType::Relic;
}

// Types that are in neither group are never merged: two Stamina lines of 5 stay two lines.
void PackageRewardService::addUniqueRewardToList(const PackageItem& reward, std::vector<PackageItem>& list) {
    PackageItem* found = nullptr;
    if (shouldCheckItemIdForSameItem(reward.rewardType)) {
        for (PackageItem& line : list)
            if (line.rewardType == reward.rewardType && line.itemId == reward.itemId) {
                found = &line;
                break;
            }
    } else if (std::find(mergeableTypes().begin(), mergeableTypes().end(), reward.rewardType) !=
               mergeableTypes().end()) {
        for (PackageItem& line : list)
            if (line.rewardType == reward.rewardType) {
                found = &line;
                break;
            }
    }
    // Both amounts fit a double exactly, so the sum cannot overflow before it is clamped:
    // 2147483000 + 1000 becomes 2147483647.
    if (found)
        found->amount = engine::saturatingCast<std::int32_t>(static_cast<double>(found->amount) + reward.amount);
    else
        list.push_back(reward);
}

void PackageRewardService::addUniqueRewardsToList(const std::vector<PackageItem>& listFrom,
                                                  std::vector<PackageItem>& listTo) {
    // A copy first: listFrom may be listTo itself.
    const std::vector<PackageItem> from = listFrom;
    // Each line is matched against what earlier passes already added, so duplicates within the
    // source merge too. When both arguments are the same list, a single Gold line of 10 becomes
    // 20.
    for (const PackageItem& line : from) addUniqueRewardToList(line, listTo);
}

std::vector<PackageItem> PackageRewardService::validateListPackageItem(const std::vector<PackageItem>& listReward,
                                                                       float percent) {
    std::vector<PackageItem> result;
    for (const PackageItem& original : listReward) {
        PackageItem line = original.clone();
        // The draw happens before scaling, so percent applies to the drawn number and not to the
        // ends of the range.
        const std::int32_t drawn = line.randomAmount ? line.rangedAmount.random() : line.amount;
        // Single precision first, as authored amounts always were; then half to even.
        const float scaled = static_cast<float>(drawn) * percent;
        // nearbyint follows the current rounding mode, by default half to even: 5 at 0.5 is 2.5
        // and gives 2, while 7 at 0.5 is 3.5 and gives 4.
        const std::int32_t amount = engine::saturatingCast<std::int32_t>(std::nearbyint(static_cast<double>(scaled)));
        // Tested before any item is drawn, so a line that vanishes costs no hero or relic draw. An
        // amount of 1 at 0.5 rounds to 0 and ends here.
        if (amount == 0) continue;
        if (!shouldCheckItemIdForSameItem(line.rewardType)) {
            // The id is reset to 0 because saveReward reads it only for heroes and relics.
            addUniqueRewardToList(PackageItem(line.rewardType, amount, 0), result);
            continue;
        }
        if (isGradePlaceholder(line)) {
            // One draw serves the whole line: an amount of 5 becomes 5 cards of one hero, not of
            // five. It has to precede the merge, which compares item ids; two Epic lines that draw
            // the same hero then become one.
            line.itemId = randomIdOfGrade(line.rewardType, static_cast<HeroGrade>(line.itemId));
            if (line.itemId == 0) {
                // No item of that grade: granting id 0 would own an item that does not exist.
                engine::Log::error(kLogTopic, "no item of the reward's grade; line dropped");
                continue;
            }
        }
        addUniqueRewardToList(PackageItem(line.rewardType, amount, line.itemId), result);
    }
    return result;
}

std::vector<PackageItem> PackageRewardService::buildListPackageItem(PackageType packageType, std::int32_t count) {
    const auto package = getPackageAsset(packageType);
    if (!package) {
        engine::Log::error(kLogTopic, "no product package of type " + std::string(toString(packageType)));
        return {};
    }
    std::vector<PackageItem> lines;
    // Copying the lines, rather than multiplying amounts, is what gives every copy its own draw. A
    // count of 0 or less yields an empty list.
    for (std::int32_t i = 0; i < count; ++i)
        lines.insert(lines.end(), package->listPackage.begin(), package->listPackage.end());
    return validateListPackageItem(lines, 1);
}

std::vector<PackageItem> PackageRewardService::buildListPackageItem(
    const WeightedRandomizer<HeroGrade>& gradeRate, std::int32_t count,
    const RcCallback<PackageItem, HeroGrade>& packageItemGetter) {
    std::vector<PackageItem> result;
    if (!packageItemGetter) return result;
    for (std::int32_t i = 0; i < count; ++i) addUniqueRewardToList(packageItemGetter(gradeRate.getRandomObject()), result);
    return result;
}

PackageItem PackageRewardService::getPackageItemHero(HeroGrade grade) {
    std::int32_t cards = 1;
    // The upper bound of range is exclusive, so range(1, 4) yields 1 to 3 cards. Legendary and
    // Mythic match neither branch and keep the single card.
    if (grade < HeroGrade::Rare)
        cards = engine::Random::range(1, 4);
    else if (grade == HeroGrade::Rare || grade == HeroGrade::Epic)
        cards = engine::Random::range(1, 3);
    return PackageItem(RewardType::Hero, cards, HeroManager::getRandomHeroIdFromGrade(grade));
}

PackageItem PackageRewardService::getPackageItemRelic(HeroGrade grade) {
    const std::int32_t cards = grade < HeroGrade::Rare ? engine::Random::range(1, 3) : 1;
    return PackageItem(RewardType::Relic, cards, RelicManager::getRandomRelicIdFromGrade(grade));
}

void PackageRewardService::saveReward(const std::vector<PackageItem>& listReward) {
    // Joins the batches that the single-line overload opens, so an interruption cannot leave half
    // of the list granted.
    engine::PrefStore::Batch batch;
    for (const PackageItem& line : listReward) saveReward(line);
}

void PackageRewardService::saveReward(const PackageItem& reward) {
    engine::PrefStore::Batch batch;
    const std::int32_t amount = reward.amount;
    switch (reward.rewardType) {
        case RewardType::Diamond: DiamondCurrency::update(amount, true, false); break;
        case RewardType::Gold: GoldCurrency::update(amount, true, false); break;
        case RewardType::GoldenKey: GoldenKeyCurrency::update(amount, true, false); break;
        case RewardType::MagicRune: MagicRuneCurrency::update(amount, true, false); break;
        case RewardType::TimeRune: TimeRuneCurrency::update(amount, true, false); break;
        case RewardType::GoldDungeonTicket: GoldDungeonTicketCurrency::update(amount, true, false); break;
        case RewardType::SoulDungeonTicket: SoulDungeonTicketCurrency::update(amount, true, false); break;
        case RewardType::TimeDungeonTicket: TimeDungeonTicketCurrency::update(amount, true, false); break;
        case RewardType::FreeAdTicket: FreeAdTicketCurrency::update(amount, true, false); break;
        case RewardType::Stamina: StaminaStore::update(amount); break;
        // The amount plays no part here; one line of any amount sets the flag.
        case RewardType::AdFree: PurchaseManager::setPurchasedAdFree(); break;
        case RewardType::Hero:
            // The shortcut is set by HeroManager::init(), so hero rewards need that to have run;
            // without a live store the line grants nothing. The id is used as is, so an unresolved
            // grade placeholder would put cards on the item with that number.
            if (HeroManager::sReserveCard) HeroManager::sReserveCard->updateReservedCard(reward.itemId, amount);
            break;
        case RewardType::Relic:
            if (RelicManager::sReserveCard) RelicManager::sReserveCard->updateReservedCard(reward.itemId, amount);
            break;
        default: break;
    }
}

std::shared_ptr<ProductPackageAsset> PackageRewardService::getPackageAsset(PackageType packageType) {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    return registry ? registry->getProductPackage(packageType) : nullptr;
}

std::int32_t PackageRewardService::getDiamondAmount(const ProductPackageAsset& packageAsset) {
    return firstAmountOf(packageAsset, RewardType::Diamond);
}

std::int32_t PackageRewardService::getGoldAmount(const ProductPackageAsset& packageAsset) {
    return firstAmountOf(packageAsset, RewardType::Gold);
}

void PackageRewardService::checkToBuyWithPricingNonIap(const PackagePricing& pricing,
                                                       std::function<void()> onSuccessCallback) {
    // Stays null for the currencies that are not charged here; the code after the switch reads
    // null as "nothing to pay" and goes straight to the callback.
    bool (*charge)(std::int32_t) = nullptr;
    switch (pricing.priceCurrency) {
        case PriceCurrency::Diamond: charge = &tryToConsume<DiamondCurrency>; break;
        case PriceCurrency::Gold: charge = &tryToConsume<GoldCurrency>; break;
        case PriceCurrency::GoldenKey: charge = &tryToConsume<GoldenKeyCurrency>; break;
        case PriceCurrency::MagicRune: charge = &tryToConsume<MagicRuneCurrency>; break;
        case PriceCurrency::TimeRune: charge = &tryToConsume<TimeRuneCurrency>; break;
        case PriceCurrency::GoldDungeonTicket: charge = &tryToConsume<GoldDungeonTicketCurrency>; break;
        case PriceCurrency::SoulDungeonTicket: charge = &tryToConsume<SoulDungeonTicketCurrency>; break;
        case PriceCurrency::TimeDungeonTicket: charge = &tryToConsume<TimeDungeonTicketCurrency>; break;
        case PriceCurrency::Ad: {
            // A ticket pays at once, inside this commit; a watched ad pays later, in its own.
            engine::PrefStore::Batch batch;
            // The callback is moved into the lambda because a video can finish after this method
            // has returned. Whatever the callback captured must still be valid then.
            AdHelper::showRewardedVideoValidated(std::string(kAdPricingItemId),
                                                 [onSuccessCallback = std::move(onSuccessCallback)] {
                                                     onAdPriceGranted(onSuccessCallback);
                                                 });
            return;
        }
        case PriceCurrency::Free:
        case PriceCurrency::Iap:
        case PriceCurrency::Stamina: break;
        default:
            engine::Log::error(kLogTopic, "unknown price currency; nothing bought");
            // Must return and not break: charge is still null here, and falling through would hand
            // out the goods for nothing.
            return;
    }
    // Opened before the charge, so that no interruption can save the payment without the goods. A
    // refused charge returns before the callback is touched.
    engine::PrefStore::Batch batch;
    if (charge && !charge(pricing.price)) return;
    if (onSuccessCallback) onSuccessCallback();
}

}  // namespace Quorin
