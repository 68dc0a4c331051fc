/*
 * Checks how preference keys are put together as text. A key starts as its root word, init()
 * appends a separator and the children once, addTo() puts a key behind a given list, and itemKey()
 * appends a number. These strings address saved entries, so the expected texts are exact and a
 * change in one of them would leave existing data under the old key.
 */
#include "Helper/PrefKey.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Quorin {
namespace {

TEST(PrefKey, ComposesTheRootWithItsChildren) {
    const struct {
        PrefKey root;
        std::vector<PrefKey> children;
        const char* key;
    } cases[] = {
        {PrefKey(PrefKeyRoot::ResourceHelper), {PrefKey("Diamond")}, "ResourceHelper_Diamond"},
        {PrefKey(PrefKeyRoot::LevelHelper), {PrefKey(PrefKeyRoot::HeroHelper)}, "LevelHelper_HeroHelper"},
        {PrefKey(PrefKeyRoot::ReservedCard), {}, "ReservedCard_"},
        // Children stand side by side, without a separator between them.
        {PrefKey(PrefKeyRoot::CurrentPick),
         {PrefKey(PrefKeyRoot::RelicHelper), PrefKey(PrefKeyRoot::FormationHelper)},
         "CurrentPick_RelicHelperFormationHelper"},
        {PrefKey(PrefKeyRoot::LevelHelper), {PrefKey(PrefKeyRoot::DungeonClearedWave)},
         "LevelHelper_DungeonClearedWave"},
        {PrefKey("text"), {}, "text_"},
    };
    // The table is const and init() changes the root, so each case is copied first.
    for (auto c : cases) {
        c.root.init(c.children);
        EXPECT_EQ(c.root.key, c.key);
        EXPECT_EQ(c.root.ToString(), c.key);
    }
}

TEST(PrefKey, BeforeInitItIsTheRootWordAndItComposesOnce) {
    PrefKey key(PrefKeyRoot::TowerHelper);
    EXPECT_EQ(key.ToString(), "TowerHelper");
    const PrefKey child("X");
    key.init(std::vector<PrefKey>{child});
    // A second compose would move every entry of the store to another key.
    key.init(std::vector<PrefKey>{child});
    EXPECT_EQ(key.key, "TowerHelper_X");
    // The copy takes over the composed state as well as the text, so init() on it adds no second
    // child.
    PrefKey copy = key;
    copy.init(std::vector<PrefKey>{child});
    EXPECT_EQ(copy.key, "TowerHelper_X");
}

TEST(PrefKey, AddToReturnsANewArray) {
    const PrefKey hero(PrefKeyRoot::HeroHelper);
    const std::vector<PrefKey> none = hero.addTo({});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].key, "HeroHelper");

    const std::vector<PrefKey> given{PrefKey("a"), PrefKey("b")};
    const std::vector<PrefKey> longer = hero.addTo(given);
    ASSERT_EQ(longer.size(), 3u);
    EXPECT_EQ(longer[0].key, "a");
    EXPECT_EQ(longer[1].key, "b");
    EXPECT_EQ(longer[2].key, "HeroHelper");
    EXPECT_EQ(given.size(), 2u);
}

TEST(PrefKey, ItemKeysOfDifferentPairsDiffer) {
    // Composed keys that end in digits or the separator must still not meet.
    std::vector<PrefKey> keys{PrefKey("A"), PrefKey("A_1"), PrefKey("A_"), PrefKey("A1")};
    std::set<std::string> seen;
    // insert() reports false for a repeated string, so a clash between two pairs fails here.
    // Joined without a separator, A with 11 and A1 with 1 would both become A11.
    for (const PrefKey& k : keys)
        for (int id : {1, 11, -1, 0, 2147483647})
            EXPECT_TRUE(seen.insert(k.itemKey(id)).second) << k.key << " " << id;
    EXPECT_EQ(PrefKey("LevelHelper_HeroHelper").itemKey(7), "LevelHelper_HeroHelper_7");
}

TEST(PrefKeyRoot, NamesAreTheSavedWords) {
    // The enumerator's name is the text used in keys, so renaming one changes where its data is
    // looked up.
    EXPECT_EQ(toString(PrefKeyRoot::DungeonClearedWave), "DungeonClearedWave");
    EXPECT_EQ(toNumber(PrefKeyRoot::DungeonClearedWave), 9);
    EXPECT_EQ(enumCount<PrefKeyRoot>(), 10u);
}

}  // namespace
}  // namespace Quorin
