#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "Engine/PrefStore.h"

namespace Quorin::test {

// A preference store file in a fresh temporary folder, opened for the test and removed after it.
// reopen() closes and opens the file again, as a restart of the app would (unsaved writes lost).
// Commits are not synced to the disk: these tests are about what the store holds, not power cuts.
class TempPrefStore {
public:
    TempPrefStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorin-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        EXPECT_FALSE(dir_.empty());
        file_ = (std::filesystem::path(dir_) / "prefs.db").string();
        engine::PrefStore::close();
        EXPECT_TRUE(engine::PrefStore::open(file_, engine::PrefStore::Durability::Unsynced));
        engine::PrefStore::deleteAll();
        engine::PrefStore::save();
    }
    ~TempPrefStore() {
        engine::PrefStore::close();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    TempPrefStore(const TempPrefStore&) = delete;
    TempPrefStore& operator=(const TempPrefStore&) = delete;

    void reopen() {
        engine::PrefStore::close();
        EXPECT_TRUE(engine::PrefStore::open(file_, engine::PrefStore::Durability::Unsynced));
    }
    const std::string& file() const { return file_; }

private:
    std::string dir_;
    std::string file_;
};

// While alive, the store's file refuses every write of one key, as a failing disk would: a commit
// that holds it fails as a whole, and the app may die right after.
class RefusedKey {
public:
    RefusedKey(const std::string& file, const std::string& key) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        std::string quoted;
        for (char c : key) quoted += c == '\'' ? std::string("''") : std::string(1, c);
        const std::string trigger = "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = '" + quoted +
                                    "' BEGIN SELECT RAISE(ABORT, 'refused'); END;";
        EXPECT_EQ(sqlite3_exec(db_, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~RefusedKey() {
        EXPECT_EQ(sqlite3_exec(db_, "DROP TRIGGER refuse;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db_);
    }
    RefusedKey(const RefusedKey&) = delete;
    RefusedKey& operator=(const RefusedKey&) = delete;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace Quorin::test
