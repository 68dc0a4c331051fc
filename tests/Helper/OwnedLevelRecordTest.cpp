/*
 * Checks a record that keeps one level per item id in the preference store, where a missing entry
 * reads as 0 and means not owned. init() composes the key prefix, sets the maximum and may grant
 * default items, so it comes before any level is read or written. Tests reopen the preference file
 * between writing and reading, which shows that the record commits its own changes. The PrefStore
 * is shared by the whole process, so the fixture closes and reopens it around each test.
 */
#include "Helper/OwnedLevelRecord.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "Engine/PrefStore.h"

namespace Quorin {
namespace {

namespace fs = std::filesystem;
using engine::PrefStore;

// The key part that init() appends to the record's own prefix, giving LevelHelper_HeroHelper.
const std::vector<PrefKey> kHero{PrefKey(PrefKeyRoot::HeroHelper)};

class OwnedLevelRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ownedlevel-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's writable buffer,
        // and the directory name is read back from it.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "prefs.db";
        // Drops a store that an earlier test may have left open, since there is one per process.
        PrefStore::close();
        ASSERT_TRUE(PrefStore::open(file.string(), PrefStore::Durability::Unsynced));
    }
    void TearDown() override {
        // The file is closed before its directory is removed. The error_code overload keeps a
        // failed cleanup from throwing.
        PrefStore::close();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Nothing is saved here: what the next start sees is what the record committed.
    void restart() {
        PrefStore::close();
        ASSERT_TRUE(PrefStore::open(file.string(), PrefStore::Durability::Unsynced));
    }

    fs::path dir, file;
};

TEST_F(OwnedLevelRecordTest, LevelsLiveUnderTheComposedItemKey) {
    OwnedLevelRecord record;
    EXPECT_EQ(record.mPrefKey().key, "LevelHelper");
    record.init({}, 20, kHero);
    EXPECT_EQ(record.mPrefKey().key, "LevelHelper_HeroHelper");
    EXPECT_EQ(record.maxLevel(), 20);

    EXPECT_EQ(record.getLevel(3), 0);
    EXPECT_FALSE(record.isOwned(3));
    record.setLevel(3, 5);
    // Reads the raw entry to pin the full key: prefix, kind and item id.
    EXPECT_EQ(PrefStore::getInt("LevelHelper_HeroHelper_3"), 5);
    restart();
    // The same record object sees the reopened file, so it needs no new init() after a restart.
    EXPECT_EQ(record.getLevel(3), 5);
    EXPECT_TRUE(record.isOwned(3));
    EXPECT_EQ(record.getLevel(4), 0);
}

TEST_F(OwnedLevelRecordTest, StepsAndTheMaximum) {
    OwnedLevelRecord record;
    record.init({}, 20, kHero);
    // setOwned writes 1 whatever was there, and upgrade adds 1 without stopping at the maximum, so
    // callers have to ask isReachedMaxLevel first. That check means at or above the maximum: 20,
    // 21 and 99 all pass it with a maximum of 20. Only the integer limit holds an upgrade back, to
    // avoid overflow.
    const struct {
        const char* name;
        std::int32_t from;
        // The lambdas in the rows capture nothing, which lets them convert to a plain function
        // pointer.
        void (*step)(OwnedLevelRecord&);
        std::int32_t to;
        bool atMax;
    } cases[] = {
        {"owning resets a level", 5, [](OwnedLevelRecord& r) { r.setOwned(1); }, 1, false},
        {"owning a new item", 0, [](OwnedLevelRecord& r) { r.setOwned(1); }, 1, false},
        {"upgrade below the top", 19, [](OwnedLevelRecord& r) { r.upgrade(1); }, 20, true},
        {"upgrade past the top", 20, [](OwnedLevelRecord& r) { r.upgrade(1); }, 21, true},
        {"a level past the top is kept", 0, [](OwnedLevelRecord& r) { r.setLevel(1, 99); }, 99, true},
        {"upgrade at the largest int", std::numeric_limits<std::int32_t>::max(),
         [](OwnedLevelRecord& r) { r.upgrade(1); }, std::numeric_limits<std::int32_t>::max(), true},
    };
    for (const auto& c : cases) {
        record.setLevel(1, c.from);
        c.step(record);
        restart();
        EXPECT_EQ(record.getLevel(1), c.to) << c.name;
        EXPECT_EQ(record.isReachedMaxLevel(1), c.atMax) << c.name;
    }
    record.setLevel(1, 19);
    EXPECT_FALSE(record.isReachedMaxLevel(1));
}

TEST_F(OwnedLevelRecordTest, DefaultsAreGrantedOnceAndSurviveARestart) {
    {
        OwnedLevelRecord first;
        first.init(std::vector<std::int32_t>{7}, 20, kHero);
        EXPECT_EQ(first.getLevel(7), 1);
        // Raises the default item to 2, so a second grant would show as a drop back to 1.
        first.upgrade(7);
    }
    restart();
    OwnedLevelRecord second;
    second.init(std::vector<std::int32_t>{7}, 20, kHero);
    EXPECT_EQ(second.getLevel(7), 2);
}

TEST_F(OwnedLevelRecordTest, DefaultsFollowTheFirstId) {
    // Only the first default id decides. If it is owned nothing is granted, so id 2 stays at 0 in
    // the second row. If it is not, all defaults are set to 1, which takes id 2 from level 3 down
    // to 1 in the third row.
    const struct {
        const char* name;
        std::vector<std::int32_t> owned;  // at level 3 before the start
        std::vector<std::int32_t> defaults;
        std::vector<std::int32_t> ids;
        std::vector<std::int32_t> levels;
    } cases[] = {
        {"fresh store", {}, {1, 2}, {1, 2}, {1, 1}},
        {"first already owned", {1}, {1, 2}, {1, 2}, {3, 0}},
        {"only a later one owned", {2}, {1, 2}, {1, 2}, {1, 1}},
        {"no defaults", {}, {}, {1, 2}, {0, 0}},
    };
    for (const auto& c : cases) {
        PrefStore::deleteAll();
        ASSERT_TRUE(PrefStore::save());
        OwnedLevelRecord before;
        // Seeding uses a record without defaults, so that it grants nothing itself.
        before.init({}, 20, kHero);
        for (std::int32_t id : c.owned) before.setLevel(id, 3);
        restart();
        OwnedLevelRecord record;
        record.init(c.defaults, 20, kHero);
        // A second restart shows that the grant made by init() was committed.
        restart();
        for (std::size_t i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ(record.getLevel(c.ids[i]), c.levels[i]) << c.name << " id " << c.ids[i];
    }
}

TEST_F(OwnedLevelRecordTest, RecordsOfDifferentKindsStayApart) {
    OwnedLevelRecord heroes, relics, dungeons;
    heroes.init(std::vector<std::int32_t>{7}, 20, kHero);
    relics.init({}, 20, std::vector<PrefKey>{PrefKey(PrefKeyRoot::RelicHelper)});
    // The largest integer serves as a maximum for levels without a real cap, so 40 is not at the
    // top.
    dungeons.init({}, std::numeric_limits<std::int32_t>::max(),
                  std::vector<PrefKey>{PrefKey(PrefKeyRoot::DungeonClearedWave)});
    relics.setLevel(7, 4);
    dungeons.setLevel(7, 40);
    EXPECT_EQ(heroes.getLevel(7), 1);
    EXPECT_EQ(relics.getLevel(7), 4);
    EXPECT_EQ(dungeons.getLevel(7), 40);
    EXPECT_FALSE(dungeons.isReachedMaxLevel(7));
}

TEST_F(OwnedLevelRecordTest, ServesThroughItsInterfaces) {
    OwnedLevelRecord record;
    record.init({}, 1, std::vector<PrefKey>{PrefKey(PrefKeyRoot::TowerHelper)});
    OwnedHelper& owned = record;
    owned.setOwned(2);
    EXPECT_TRUE(owned.isOwned(2));
    PrefKeyHolder& holder = record;
    EXPECT_EQ(holder.mPrefKey().key, "LevelHelper_TowerHelper");
    // The prefix is used at lookup time. Under the new one there is no entry for item 2, so it no
    // longer counts as owned.
    holder.setMPrefKey(PrefKey("Other"));
    EXPECT_FALSE(record.isOwned(2));
}

}  // namespace
}  // namespace Quorin
