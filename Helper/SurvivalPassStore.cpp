/*
 * Tracks the survival pass: stamina spent so far, the level this reaches, and the last reward
 * claimed on the free, VIP and premium tracks. Spent stamina and claim indices are cached and
 * written through to the preference store, while the level figures are derived by recompute and
 * not saved. Public accessors load the cache on first use. The purchase flags stay outside the
 * cache and are read on each call.
 */
#include "Helper/SurvivalPassStore.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Engine/PrefStore.h"
#include "Framework/Utility/PrefsIntArray.h"

namespace Quorin {

namespace {

using engine::PrefStore;

std::int32_t readInt(std::string_view key, std::int32_t defaultValue) {
    return PrefStore::getInt(std::string(key), defaultValue);
}

void writeInt(std::string_view key, std::int32_t value) { PrefStore::setInt(std::string(key), value); }

}  // namespace

void SurvivalPassStore::init() {
    // Missing keys mean a new pass: nothing spent, and -1 for each track, one below the first
    // reward index 0, so that no reward counts as claimed.
    spentStamina_ = readInt(kSpentStaminaKey, 0);
    lastClaimedFree_ = readInt(kLastClaimedFreeKey, -1);
    lastClaimedVip_ = readInt(kLastClaimedVipKey, -1);
    lastClaimedPremium_ = readInt(kLastClaimedPremiumKey, -1);
    loaded_ = true;
    // Must come after the spent amount is read, since the getters return the derived figures
    // without recalculating them.
    recompute();
}

void SurvivalPassStore::ensureLoaded() {
    if (!loaded_) init();
}

// Derives three views of the same total. If staminaPerLevel were 50, 120 spent would give 2.4 as
// the exact position, 2 as the full levels and 20 as the progress into the next one.
void SurvivalPassStore::recompute() {
    nextPassIndex_ = static_cast<float>(spentStamina_) / static_cast<float>(staminaPerLevel);
    nextPassIndexRounded_ = spentStamina_ / staminaPerLevel;
    currentLevelStaminaProgress_ = spentStamina_ % staminaPerLevel;
}

void SurvivalPassStore::onSpendStamina(std::int32_t amount) {
    // Without the load, the amount would be added to an unread total and then overwrite the saved
    // one.
    ensureLoaded();
    // The sum is made in 64 bits and held at the 32-bit limits instead of wrapping round.
    spentStamina_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{spentStamina_} + amount, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
    writeInt(kSpentStaminaKey, spentStamina_);
    PrefStore::save();
    recompute();
}

std::int32_t SurvivalPassStore::spentStamina() {
    ensureLoaded();
    return spentStamina_;
}
float SurvivalPassStore::nextPassIndex() {
    ensureLoaded();
    return nextPassIndex_;
}
std::int32_t SurvivalPassStore::nextPassIndexRounded() {
    ensureLoaded();
    return nextPassIndexRounded_;
}
std::int32_t SurvivalPassStore::currentLevelStaminaProgress() {
    ensureLoaded();
    return currentLevelStaminaProgress_;
}
std::int32_t SurvivalPassStore::lastClaimedPassFreeIndex() {
    ensureLoaded();
    return lastClaimedFree_;
}
std::int32_t SurvivalPassStore::lastClaimedPassVipIndex() {
    ensureLoaded();
    return lastClaimedVip_;
}
std::int32_t SurvivalPassStore::lastClaimedPassPremiumIndex() {
    ensureLoaded();
    return lastClaimedPremium_;
}

// Stores the index as given, so a lower one makes later rewards claimable again. The other two
// tracks work the same way.
void SurvivalPassStore::setLastClaimedPassFreeIndex(std::int32_t index) {
    ensureLoaded();
    lastClaimedFree_ = index;
    writeInt(kLastClaimedFreeKey, index);
    PrefStore::save();
}
void SurvivalPassStore::setLastClaimedPassVipIndex(std::int32_t index) {
    ensureLoaded();
    lastClaimedVip_ = index;
    writeInt(kLastClaimedVipKey, index);
    PrefStore::save();
}
void SurvivalPassStore::setLastClaimedPassPremiumIndex(std::int32_t index) {
    ensureLoaded();
    lastClaimedPremium_ = index;
    writeInt(kLastClaimedPremiumKey, index);
    PrefStore::save();
}

// One index per track stands for every reward up to it, so claiming a later reward marks the
// earlier ones as claimed too. With last claimed 2 and five full levels, rewards 0 to 2 are
// Claimed, 3 and 4 are ReadyClaim and 5 is InProgress. Whether a pack was bought plays no part
// here.
ClaimStatus SurvivalPassStore::statusOf(std::int32_t lastClaimed, std::int32_t passIndex) {
    if (lastClaimed >= passIndex) return ClaimStatus::Claimed;
    return passIndex < nextPassIndexRounded() ? ClaimStatus::ReadyClaim : ClaimStatus::InProgress;
}

ClaimStatus SurvivalPassStore::getPassFreeRewardStatus(std::int32_t passIndex) {
    return statusOf(lastClaimedPassFreeIndex(), passIndex);
}
ClaimStatus SurvivalPassStore::getPassVipRewardStatus(std::int32_t passIndex) {
    return statusOf(lastClaimedPassVipIndex(), passIndex);
}
ClaimStatus SurvivalPassStore::getPassPremiumRewardStatus(std::int32_t passIndex) {
    return statusOf(lastClaimedPassPremiumIndex(), passIndex);
}

bool SurvivalPassStore::isPurchasedVipPack() { return PrefsIntArray::GetBool(std::string(kPurchasedVipKey), false); }
void SurvivalPassStore::setPurchasedVipPack() {
    PrefsIntArray::SetBool(std::string(kPurchasedVipKey), true);
    PrefStore::save();
}
bool SurvivalPassStore::isPurchasedPremiumPack() {
    return PrefsIntArray::GetBool(std::string(kPurchasedPremiumKey), false);
}
void SurvivalPassStore::setPurchasedPremiumPack() {
    PrefsIntArray::SetBool(std::string(kPurchasedPremiumKey), true);
    PrefStore::save();
}

void SurvivalPassStore::resetSurvivalPass() {
    spentStamina_ = 0;
    lastClaimedFree_ = lastClaimedVip_ = lastClaimedPremium_ = -1;
    // Set because the fields were filled without a load; otherwise the next getter would run init
    // and read them again.
    loaded_ = true;
    writeInt(kSpentStaminaKey, spentStamina_);
    writeInt(kLastClaimedFreeKey, -1);
    writeInt(kLastClaimedVipKey, -1);
    writeInt(kLastClaimedPremiumKey, -1);
    recompute();
    // No field mirrors the purchase flags, so removing their keys is all that is done for them.
    PrefStore::deleteKey(std::string(kPurchasedVipKey));
    PrefStore::deleteKey(std::string(kPurchasedPremiumKey));
    // One save at the end covers the whole reset.
    PrefStore::save();
}

}  // namespace Quorin
