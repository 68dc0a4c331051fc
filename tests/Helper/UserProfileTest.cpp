/*
 * Checks how the main user's profile is loaded, changed, saved and judged signed in, on a
 * temporary preference store. The main user is one static object, so the fixture releases it
 * around each test. Tests edit its fields through user() and compare with committed(), which reads
 * the store's file and so leaves out writes that are still pending. Random draws for made-up
 * profiles are scripted.
 */
#include "Helper/UserProfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "Engine/PrefStore.h"
#include "Engine/Random.h"
#include "Framework/Utility/PrefsIntArray.h"
#include "Helper/ExperienceCurve.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin {
namespace {

using engine::PrefStore;

class UserProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        UserProfile::releaseMainUser();
        engine::Random::clearScript();
    }
    void TearDown() override {
        UserProfile::releaseMainUser();
        engine::Random::clearScript();
    }
    // A new run on the same file: unsaved writes lost, the profile read again.
    void restart() {
        // The store is reopened first so that the new profile is read from the file. The release
        // is needed because initMainUser() keeps a main user that already exists.
        store.reopen();
        UserProfile::releaseMainUser();
        UserProfile::initMainUser();
    }
    // Needs initMainUser() first; before that the pointer is null.
    static UserProfile& user() { return *UserProfile::mainUser(); }
    std::map<std::string, std::string> committed() const { return test::committedEntries(store.file()); }
    static void saveText(std::string_view key, const std::string& value) {
        PrefStore::setString(std::string(key), value);
        // Without the save, the reopen that follows in a test would drop the value.
        PrefStore::save();
    }

    test::TempPrefStore store;
};

TEST_F(UserProfileTest, AFreshInstallReadsDefaultsAndWritesNothing) {
    EXPECT_EQ(UserProfile::mainUser(), nullptr);
    UserProfile::initMainUser();
    ASSERT_NE(UserProfile::mainUser(), nullptr);
    EXPECT_EQ(user().username, UserProfile::kDefaultUsername);
    EXPECT_EQ(user().userId, UserProfile::kNoAccountUserId);
    EXPECT_EQ(user().xp, 0);
    EXPECT_EQ(user().levelRounded(), 1);
    EXPECT_FALSE(UserProfile::isSignedIn());
    EXPECT_TRUE(committed().empty());
    EXPECT_FALSE(PrefStore::hasKey(std::string(UserProfile::kUsernameKey))) << "the nickname is still to be asked";

    UserProfile* first = UserProfile::mainUser();
    // This name is never saved, so a second call that read the store again would lose it.
    user().username = "changed in memory";
    UserProfile::initMainUser();
    EXPECT_EQ(UserProfile::mainUser(), first) << "a second call keeps the main user";
    EXPECT_EQ(user().username, "changed in memory");
}

TEST_F(UserProfileTest, NameAndExperienceSurviveARestart) {
    UserProfile::initMainUser();
    UserProfile::saveUsername("Rowan");
    const std::int64_t big = 5'000'000'123;  // does not fit one int half
    UserProfile::addXp(big);
    // Negative amounts are taken off: 5,000,000,123 - 123 leaves 5,000,000,000.
    UserProfile::addXp(-123);
    restart();
    EXPECT_EQ(user().username, "Rowan");
    EXPECT_EQ(user().xp, 5'000'000'000);
    // Read past the profile, straight from the stored key. The number is above the 32-bit range,
    // so a lost upper half would show here.
    EXPECT_EQ(PrefsIntArray::GetLong(std::string(UserProfile::kXpKey)), 5'000'000'000);
    EXPECT_GT(user().levelRounded(), 1);
    EXPECT_FLOAT_EQ(user().level(), ExperienceCurve::xpToLevel(5'000'000'000));
}

TEST_F(UserProfileTest, AddingNoExperienceWritesNothingAndTheSumHoldsAtTheRange) {
    UserProfile::initMainUser();
    UserProfile::addXp(0);
    EXPECT_TRUE(committed().empty());
    // One below the maximum, so adding 10 would overflow a signed 64-bit sum; the result is held
    // at the maximum instead.
    UserProfile::addXp(std::numeric_limits<std::int64_t>::max() - 1);
    UserProfile::addXp(10);
    EXPECT_EQ(user().xp, std::numeric_limits<std::int64_t>::max());
    restart();
    EXPECT_EQ(user().xp, std::numeric_limits<std::int64_t>::max());
}

TEST_F(UserProfileTest, APrimaryAccountWithoutLinkIsLinkedAtLoad) {
    // Only the user and account ids are stored. The load has to fill in both the login type and
    // the linked id.
    saveText(UserProfile::kUserIdKey, "u-1");
    saveText(UserProfile::kAccountIdKey, "acc-9");
    store.reopen();
    UserProfile::initMainUser();
    EXPECT_EQ(user().loginType, UserProfile::kLinkedLoginType);
    EXPECT_EQ(user().linkedAccountId, "acc-9");
    // No save is called after the load, so these entries show that the load itself commits the
    // link.
    const auto saved = committed();
    EXPECT_EQ(saved.at(std::string(UserProfile::kLinkedAccountIdKey)), "acc-9");
    EXPECT_EQ(saved.at(std::string(UserProfile::kLoginTypeKey)), UserProfile::kLinkedLoginType);
    EXPECT_TRUE(UserProfile::isSignedIn());
}

TEST_F(UserProfileTest, SignedInFollowsTheAccountFields) {
    // NO_ACCOUNT rules out being signed in whatever the other fields hold. With LINKED, either the
    // account id or the linked id is enough; with GG, an account id alone is not, and a linked id
    // is needed.
    const struct {
        const char* userId;
        const char* loginType;
        const char* accountId;
        const char* linkedId;
        bool signedIn;
    } cases[] = {
        {"NO_ACCOUNT", "LINKED", "a", "a", false},
        {"u", "LINKED", "a", "", true},
        {"u", "LINKED", "", "", false},
        {"u", "LINKED", "", "b", true},
        {"u", "GG", "a", "", false},
        {"u", "GG", "a", "b", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.userId << " " << c.loginType << " '" << c.accountId << "' '" << c.linkedId << "'");
        UserProfile::releaseMainUser();
        UserProfile::initMainUser();
        user().userId = c.userId;
        user().loginType = c.loginType;
        user().accountId = c.accountId;
        user().linkedAccountId = c.linkedId;
        EXPECT_EQ(UserProfile::isSignedIn(), c.signedIn);
    }
}

TEST_F(UserProfileTest, SavingTheMainUserWritesEveryTextInOneCommit) {
    UserProfile::initMainUser();
    user().username = "Ash";
    user().userId = "u-2";
    user().loginType = "GG";
    user().accountId = "p";
    user().linkedAccountId = "l";
    user().accountName = "name";
    user().accountMail = "mail";
    {
        engine::PrefStore::Batch outer;  // a caller's own group still commits once at its end
        UserProfile::saveMainUser();
        // The save's own commit waits for the outer batch, which ends with this block. The restart
        // below would drop the texts if that commit did not happen.
        EXPECT_TRUE(committed().empty());
    }
    restart();
    EXPECT_EQ(user().username, "Ash");
    EXPECT_EQ(user().userId, "u-2");
    EXPECT_EQ(user().loginType, "GG");
    EXPECT_EQ(user().accountId, "p");
    EXPECT_EQ(user().linkedAccountId, "l");
    EXPECT_EQ(user().accountName, "name");
    EXPECT_EQ(user().accountMail, "mail");
    // One entry for each of the seven texts set above; the experience was not touched and adds
    // none.
    EXPECT_EQ(committed().size(), 7u);
}

TEST_F(UserProfileTest, SocialConnectionIsTheSavedFlagOne) {
    for (int value : {0, 1, 2}) {
        // Set without a save, so the answer comes from the current value, not from the file. Only
        // 1 counts as connected; 2 does not.
        PrefStore::setInt(std::string(UserProfile::kSocialConnectedKey), value);
        EXPECT_EQ(UserProfile::isFacebookConnected(), value == 1) << value;
    }
}

TEST_F(UserProfileTest, MadeUpProfilesScaleTheMainUsersExperience) {
    UserProfile::initMainUser();
    user().xp = 1000;
    user().listData = {4, 5};
    const struct {
        float unitDraw;  // onto [0.5, 2.2]
        std::int64_t xp;
    } cases[] = {{0.f, 500}, {1.f, 2200}};
    for (const auto& c : cases) {
        engine::Random::scriptInts({2});
        // The first float keeps the capital letter of the name, the second becomes the factor. A
        // draw of 0 gives 0.5 and 1000 * 0.5 = 500; a draw of 1 gives 2.2 and 2200.
        engine::Random::scriptFloats({0.9f, c.unitDraw});
        const UserProfile fake = UserProfile::getFakeUser();
        EXPECT_EQ(fake.username, "Caddrel");
        EXPECT_EQ(fake.xp, c.xp);
        EXPECT_EQ(fake.listData, (std::vector<std::int32_t>{4, 5}));
    }
    user().xp = -50;
    // No draw is scripted for this call: any factor from 0.5 to 2.2 leaves -50 negative, so the
    // result is 0 either way.
    EXPECT_EQ(UserProfile::getFakeUser().xp, 0) << "never below 0";
    user().xp = std::numeric_limits<std::int64_t>::max();
    // A factor of 2.2 on the largest value would leave the 64-bit range, so the result stays at
    // the maximum.
    engine::Random::scriptFloats({0.5f, 1.f});
    EXPECT_EQ(UserProfile::getFakeUser().xp, std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace Quorin
