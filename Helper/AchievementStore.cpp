/*
 * Keeps achievement progress in the preference store as one integer and one flag per achievement,
 * under keys built from the achievement's name. Game events update a whole family at once:
 * raiseAll for a number that was reached, increaseAll for a running total, and both come down to
 * setStep, which writes and saves. A one-time step after start-up fills the two hero counters from
 * the heroes already owned.
 */
#include "Helper/AchievementStore.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Framework/Utility/PrefsIntArray.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/HeroManager.h"

namespace Quorin {

namespace {

constexpr const char* kLogTopic = "achievement";

// Takes a level reached, not a gain, so repeating a call is harmless: with counters at 7, a value
// of 5 writes nothing and 10 brings each of them to 10.
void raiseAll(std::initializer_list<AchievementId> ids, std::int32_t value) {
    for (AchievementId id : ids) AchievementStore::setStepValidateHigher(id, value);
}

void increaseAll(std::initializer_list<AchievementId> ids, std::int32_t steps) {
    for (AchievementId id : ids) AchievementStore::increaseStep(id, steps);
}

}  // namespace

std::string AchievementStore::stepKey(AchievementId id) {
    return StringUtility::FormatString(kStepKeyFormat, std::string(toString(id)));
}

std::string AchievementStore::claimKey(AchievementId id) {
    return StringUtility::FormatString(kClaimKeyFormat, std::string(toString(id)));
}

std::int32_t AchievementStore::getCurrentStep(AchievementId id) { return engine::PrefStore::getInt(stepKey(id), 0); }

void AchievementStore::setStep(AchievementId id, std::int32_t value) {
    engine::PrefStore::setInt(stepKey(id), value);
    engine::PrefStore::save();
}

void AchievementStore::increaseStep(AchievementId id, std::int32_t steps) {
    // Summed in 64 bits because a 32-bit signed overflow is undefined: 2147483600 + 100 ends at
    // 2147483647. Negative steps lower the counter.
    const std::int64_t sum = std::int64_t{getCurrentStep(id)} + steps;
    setStep(id, static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                    std::numeric_limits<std::int32_t>::max())));
}

void AchievementStore::setStepValidateHigher(AchievementId id, std::int32_t value) {
    // An absent counter reads as 0, so a first value has to be above 0 to be stored. An equal
    // value skips the save as well.
    if (value > getCurrentStep(id)) setStep(id, value);
}

bool AchievementStore::isRewardClaimed(AchievementId id) { return PrefsIntArray::GetBool(claimKey(id), false); }

void AchievementStore::setRewardClaimed(AchievementId id) {
    PrefsIntArray::SetBool(claimKey(id), true);
    engine::PrefStore::save();
}

void AchievementStore::setAchivementPassNight(std::int32_t number) {
    raiseAll({AchievementId::PassNight1, AchievementId::PassNight3, AchievementId::PassNight5, AchievementId::PassNight10,
              AchievementId::PassNight15, AchievementId::PassNight20},
             number);
}

void AchievementStore::setAchivementPassDay(std::int32_t number) {
    raiseAll({AchievementId::PassDay1, AchievementId::PassDay3, AchievementId::PassDay5, AchievementId::PassDay10,
              AchievementId::PassDay15, AchievementId::PassDay20},
             number);
}

void AchievementStore::setAchivementUnlockHero() { increaseAll({AchievementId::UnlockHero2, AchievementId::UnlockHero5}, 1); }

void AchievementStore::setAchivementKillMonster(std::int32_t count) {
    increaseAll({AchievementId::KillMonster500, AchievementId::KillMonster5000, AchievementId::KillMonster50000}, count);
}

void AchievementStore::setAchivementKillReaper(std::int32_t count) {
    increaseAll({AchievementId::KillReaper10, AchievementId::KillReaper50, AchievementId::KillReaper100}, count);
}

void AchievementStore::init() { StringUtility::scheduledCallback(0, &AchievementStore::seedHeroCounters); }

void AchievementStore::seedHeroCounters() {
    // A second seeding would overwrite the counts that setAchivementUnlockHero has added since.
    if (PrefsIntArray::GetBool(std::string(kHeroSeededKey), false)) return;
    const PersistenceAsset* registry = PersistenceAsset::instance();
    OwnedLevelRecord* levels = HeroManager::sLevel;
    if (!registry || !levels) {
        engine::Log::warning(kLogTopic, "hero counters not seeded: no content registry or hero store yet");
        return;
    }
    std::int32_t owned = 0;
    for (const auto& hero : registry->listHero)
        if (hero && levels->getLevel(hero->id) >= 1) ++owned;
    // Opened before the flag is written, because setStep saves on each call and those saves have
    // to join the flag's commit.
    engine::PrefStore::Batch oneCommit;
    PrefsIntArray::SetBool(std::string(kHeroSeededKey), true);
    // Replaces the counter rather than adding to it: owned already includes heroes unlocked
    // earlier, which a sum would count twice.
    setStep(AchievementId::UnlockHero2, owned);
    setStep(AchievementId::UnlockHero5, owned);
}

}  // namespace Quorin
