/*
 * Holds the main user's profile in memory and mirrors it to the preference store. The static
 * methods load it on first use through ensureMainUser, change the loaded object and write the same
 * values back. Levels are derived from xp at each call, and made-up profiles take their xp range
 * from the main user's.
 */
#include "Helper/UserProfile.h"

#include <cmath>
#include <limits>

#include "Engine/PrefStore.h"
#include "Engine/Random.h"
#include "Engine/Saturate.h"
#include "Framework/Utility/PrefsIntArray.h"
#include "Helper/ExperienceCurve.h"
#include "Helper/UserNameGenerator.h"

namespace Quorin {

namespace {

std::string readText(std::string_view key, std::string_view absent = {}) {
    return engine::PrefStore::getString(std::string(key), std::string(absent));
}

// Does not save by itself: callers follow it with PrefStore::save.
void writeText(std::string_view key, const std::string& value) { engine::PrefStore::setString(std::string(key), value); }

}  // namespace

float UserProfile::level() const { return ExperienceCurve::xpToLevel(xp); }

int UserProfile::levelRounded() const { return ExperienceCurve::xpToLevelRounded(xp); }

void UserProfile::initMainUser() {
    // A repeated call keeps the loaded profile, so changes in memory are not overwritten by stored
    // values.
    if (mainUser_) return;
    auto user = std::make_unique<UserProfile>();
    user->username = readText(kUsernameKey, kDefaultUsername);
    user->userId = readText(kUserIdKey, kNoAccountUserId);
    user->loginType = readText(kLoginTypeKey);
    user->accountId = readText(kAccountIdKey);
    user->linkedAccountId = readText(kLinkedAccountIdKey);
    user->accountName = readText(kAccountNameKey);
    user->accountMail = readText(kAccountMailKey);
    user->xp = PrefsIntArray::GetLong(std::string(kXpKey), 0);
    mainUser_ = std::move(user);

    UserProfile& u = *mainUser_;
    // An account id without a linked id is completed here: account "A1" with an empty link becomes
    // linked to "A1" and takes the linked login type. The link is then filled, so later loads skip
    // this.
    if (u.linkedAccountId.empty() && !u.accountId.empty()) {
        u.loginType = kLinkedLoginType;
        u.linkedAccountId = u.accountId;
        writeText(kLoginTypeKey, u.loginType);
        writeText(kLinkedAccountIdKey, u.linkedAccountId);
        engine::PrefStore::save();
    }
}

UserProfile& UserProfile::ensureMainUser() {
    initMainUser();
    return *mainUser_;
}

void UserProfile::saveUsername(const std::string& value) {
    UserProfile& u = ensureMainUser();
    u.username = value;
    writeText(kUsernameKey, value);
    engine::PrefStore::save();
}

void UserProfile::addXp(std::int64_t amount) {
    if (amount == 0) return;
    UserProfile& u = ensureMainUser();
    std::int64_t sum = 0;
    // On overflow the sum is replaced by the limit in the direction of the amount: 10 added to a
    // total 5 below the maximum gives the maximum. A negative amount may take xp below 0.
    if (__builtin_add_overflow(u.xp, amount, &sum))
        sum = amount > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    u.xp = sum;
    PrefsIntArray::SetLong(std::string(kXpKey), u.xp);
    engine::PrefStore::save();
}

void UserProfile::saveMainUser() {
    UserProfile& u = ensureMainUser();
    // saveUsername saves on its own, so the batch is opened before it to join that save with the
    // final one. xp is not written here; addXp stores it at each change.
    engine::PrefStore::Batch oneCommit;
    saveUsername(u.username);
    writeText(kUserIdKey, u.userId);
    writeText(kLoginTypeKey, u.loginType);
    writeText(kAccountIdKey, u.accountId);
    writeText(kLinkedAccountIdKey, u.linkedAccountId);
    writeText(kAccountNameKey, u.accountName);
    writeText(kAccountMailKey, u.accountMail);
    engine::PrefStore::save();
}

bool UserProfile::isSignedIn() {
    const UserProfile& u = ensureMainUser();
    if (u.userId == kNoAccountUserId) return false;
    // Without the linked login type or an account id, a linked id alone still counts as signed in.
    if (u.loginType != kLinkedLoginType || u.accountId.empty()) return !u.linkedAccountId.empty();
    return true;
}

bool UserProfile::isFacebookConnected() { return engine::PrefStore::getInt(std::string(kSocialConnectedKey), 0) == 1; }

UserProfile UserProfile::getFakeUser() {
    const UserProfile& main = ensureMainUser();
    UserProfile fake;
    fake.username = UserNameGenerator::getRandomUserName();
    // Main xp of 1000 gives about 500 to 2200. The product can exceed the 64-bit range, hence the
    // saturating cast, and negative xp ends as 0.
    const double scaled = static_cast<double>(main.xp) * engine::Random::range(0.5f, 2.2f);
    fake.xp = std::max<std::int64_t>(0, engine::saturatingCast<std::int64_t>(scaled));
    fake.listData = main.listData;
    return fake;
}

}  // namespace Quorin
