#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorin {

// The player's local profile: nickname, account texts and account experience, from which the
// account level follows. One main user per run, loaded by initMainUser in start-up's late step;
// the static operations below work on it (and load it first if start-up has not). Every write is
// saved at once. Main thread only.
class UserProfile {
public:
    static constexpr std::string_view kLoginCodeGG = "GG";
    static constexpr std::string_view kLoginCodeFB = "FB";
    // The login type of an account linked from its primary id; isSignedIn compares with it.
    static constexpr std::string_view kLinkedLoginType = "LINKED";
    // The login type that isGuestLogin tests for.
    static constexpr std::string_view kGuestLoginType = "GUEST";
    static constexpr std::string_view kNoAccountUserId = "NO_ACCOUNT";
    static constexpr std::string_view kDefaultUsername = "Player";

    // Saved keys: fixed once chosen.
    static constexpr std::string_view kUsernameKey = "UserProfile_Username";
    static constexpr std::string_view kUserIdKey = "UserProfile_UserId";
    static constexpr std::string_view kLoginTypeKey = "UserProfile_LoginType";
    static constexpr std::string_view kAccountIdKey = "UserProfile_AccountId";
    static constexpr std::string_view kLinkedAccountIdKey = "UserProfile_LinkedAccountId";
    static constexpr std::string_view kAccountNameKey = "UserProfile_AccountName";
    static constexpr std::string_view kAccountMailKey = "UserProfile_AccountMail";
    // A 64-bit entry: two int halves (PrefsIntArray::SetLong).
    static constexpr std::string_view kXpKey = "UserProfile_Xp";
    // Read only: 1 when a social account is connected.
    static constexpr std::string_view kSocialConnectedKey = "UserProfile_SocialConnected";

    std::string username;
    std::string userId;
    std::string loginType;
    std::string accountId;        // the primary account id
    std::string linkedAccountId;  // the linked one
    std::string accountName;      // kept with the others; nothing reads it
    std::string accountMail;      // likewise
    std::int64_t xp = 0;
    std::vector<std::int32_t> listData;  // copied into made-up profiles

    // ExperienceCurve of xp.
    float level() const;
    int levelRounded() const;
    bool isGuestLogin() const { return loginType == kGuestLoginType; }

    // The main user; none before initMainUser.
    static UserProfile* mainUser() { return mainUser_.get(); }
    // Once: loads every field (absent: the placeholder id, the default nickname, xp 0, empty
    // texts; nothing is written back). An account with only a primary id gets it copied into the
    // linked one with the linked login type, saved in one commit. Later calls do nothing.
    static void initMainUser();
    // Drops the main user, so the next initMainUser reads the store again (a new run).
    static void releaseMainUser() { mainUser_.reset(); }

    static void saveUsername(const std::string& value);
    // Nothing for 0; otherwise xp + amount, held at the 64-bit range, saved.
    static void addXp(std::int64_t amount);
    // The seven texts in one commit.
    static void saveMainUser();
    static bool isSignedIn();
    static bool isFacebookConnected();
    // A made-up profile: a generated name, the main user's xp times a random factor in [0.5, 2.2]
    // (truncated, at least 0) and the main user's list.
    static UserProfile getFakeUser();

private:
    static UserProfile& ensureMainUser();
    static inline std::unique_ptr<UserProfile> mainUser_;
};

}  // namespace Quorin
