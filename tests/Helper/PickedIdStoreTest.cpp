/*
 * Drives a stored pick through the preference store: the default id is answered without being
 * written, and a different id is saved before the callback runs. start() gives each pick the same
 * key, default 7 and counting callback, so a second one started after restart() reads what the
 * first left behind.
 */
#include "Helper/PickedIdStore.h"

#include <gtest/gtest.h>

#include <array>

#include "Engine/PrefStore.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin {
namespace {

struct PickOwner {};

class PickedIdStoreTest : public test::StoreTest {
protected:
    void start(PickedIdStore<PickOwner>& pick) {
        const std::array<PrefKey, 1> children{PrefKey(PrefKeyRoot::HeroHelper)};
        pick.init(7, [this] { ++callbacks; }, children);
    }
    int callbacks = 0;
};

TEST_F(PickedIdStoreTest, TheDefaultIsNotStoredAndAChangedPickSurvivesARestart) {
    PickedIdStore<PickOwner> pick;
    start(pick);
    EXPECT_EQ(pick.mPrefKey().key, "CurrentPick_HeroHelper");
    EXPECT_EQ(pick.currentId, 7);
    EXPECT_TRUE(pick.isPickedUp(7));
    EXPECT_FALSE(pick.isPickedUp(3));

    pick.setId(7);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(committed().empty());

    pick.setId(3);
    EXPECT_EQ(callbacks, 1);
    restart();
    PickedIdStore<PickOwner> again;
    start(again);
    EXPECT_EQ(again.currentId, 3);
    EXPECT_EQ(committed().at("CurrentPick_HeroHelper"), "3");
}

TEST_F(PickedIdStoreTest, TheCallbackSeesTheSavedPick) {
    PickedIdStore<PickOwner> pick;
    int seen = 0;
    // The lambda reads the store from inside the callback, so a callback that ran before the write
    // would not see 4.
    pick.init(1, [&] { seen = engine::PrefStore::getInt(pick.mPrefKey().key); }, {});
    pick.setId(4);
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(pick.mPrefKey().key, "CurrentPick_");
}

}  // namespace
}  // namespace Quorin
