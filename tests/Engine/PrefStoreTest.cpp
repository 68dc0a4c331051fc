/*
 * Exercises a process-wide preference store kept in an SQLite file: values are staged in memory,
 * committed by save and dropped by close. The fixture gives each test a fresh folder and a closed
 * store, and helpers read or change the file through separate connections, so a test can tell what
 * is committed from what is only staged. Later tests use a fault hook, called at reads and at the
 * steps of a move-aside, to make one step fail or to end a child process there. They then start
 * the store again and check that no data was lost and that the messages on stderr match what is on
 * disk.
 */
#include "Engine/PrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "tests/Engine/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened reads as an empty string, so comparing with known
// non-empty bytes also proves that the file exists.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The parent folder must already exist, as a failed open is not
// reported here.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Reads an int straight from the file through its own connection: what is committed, whatever the
// store holds in memory.
std::optional<long long> committedInt(const fs::path& file, const char* key) {
    // The result stays empty when the file, the table or the row is missing, so a test may poll
    // before the store has been created.
    sqlite3* db = nullptr;
    std::optional<long long> result;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            // SQLITE_STATIC makes SQLite keep the pointer without copying; key outlives the
            // statement, so that is enough.
            sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(st) == SQLITE_ROW) result = sqlite3_column_int64(st, 0);
        }
        // The statement must be finalized before the close, or sqlite3_close refuses with
        // SQLITE_BUSY. Finalizing a null statement after a failed prepare does nothing.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

// Runs SQL on a file without going through the store, creating the file if it is missing. A failed
// ASSERT leaves only this helper, while the calling test goes on.
void execOn(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefstore-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real folder name only after this
        // call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The save folder is deliberately not created: tests that need it in place before open
        // make it themselves.
        file = dir / "save" / "prefs.db";
        // The store's state is static and outlives a test object, so each test begins by closing
        // it.
        PrefStore::close();
    }
    void TearDown() override {
        PrefStore::close();
        // Undoes Clock::set, which some tests use to get predictable file names.
        Clock::useSystemTime();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Closes and opens again, so later reads come from the file and not from staged values.
    // Anything unsaved is lost here.
    void reopen() {
        PrefStore::close();
        ASSERT_TRUE(PrefStore::open(file.string()));
    }
    // Opens the store in a child process whose hook ends it with _exit(0) at the chosen step:
    // whether it died there.
    bool openKilledBy(const PrefStore::FaultHook& hook) const {
        // The store should be closed before this call, because an SQLite connection must not be
        // carried across a fork. The hook is set in the child alone and leaves the parent's hook
        // as it was.
        pid_t child = fork();
        if (child == -1) return false;
        if (child == 0) {
            PrefStore::setFaultHook(hook);
            PrefStore::open(file.string());
            // Reached only if open returned without the hook ending the process; status 1 then
            // makes the result false. _exit skips destructors and exit handlers, so the child
            // leaves its files as a sudden death would.
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    fs::path dir;
    fs::path file;
};

TEST_F(PrefStoreTest, EveryTypeSurvivesReopen) {
    ASSERT_TRUE(PrefStore::open(file.string()));  // also creates the missing folder
    const int ints[] = {0, -1, 7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const float floats[] = {0.f, -2.5f, 0.1f, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(), -std::numeric_limits<float>::infinity()};
    // The explicit length of 10 keeps the text after the NUL, where a plain C string would end
    // after three characters.
    const std::string strings[] = {"", "plain", "accented \xc3\xa9 text", std::string("nul\0inside", 10),
                                   std::string(100000, 'x')};
    for (std::size_t i = 0; i < std::size(ints); ++i) PrefStore::setInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i) PrefStore::setFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i) PrefStore::setString("s" + std::to_string(i), strings[i]);
    // SQLite turns a NaN bound as a double into NULL, so this value cannot be stored like the
    // other floats.
    PrefStore::setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(PrefStore::save());
    reopen();

    // The defaults here and below differ from every stored value, so a lost key cannot pass for a
    // kept one.
    for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(PrefStore::getInt("i" + std::to_string(i), 99), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i) EXPECT_EQ(PrefStore::getFloat("f" + std::to_string(i), 99.f), floats[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(PrefStore::getString("s" + std::to_string(i), "?"), strings[i]);
    // NaN is unequal to itself, so EXPECT_EQ would fail even on a correct value.
    EXPECT_TRUE(std::isnan(PrefStore::getFloat("nan", 1.f)));
    EXPECT_TRUE(PrefStore::hasKey("s0"));
    EXPECT_FALSE(PrefStore::hasKey("absent"));
    EXPECT_EQ(PrefStore::getInt("absent", 42), 42);
}

TEST_F(PrefStoreTest, CloseDropsWhatWasNotSaved) {
    ASSERT_TRUE(PrefStore::open(file.string()));
    PrefStore::setInt("a", 1);
    ASSERT_TRUE(PrefStore::save());
    PrefStore::setInt("a", 2);
    PrefStore::setString("b", "new");
    EXPECT_EQ(PrefStore::getInt("a"), 2);  // staged values read at once
    EXPECT_EQ(PrefStore::getString("b"), "new");
    // The store already answers 2, while a separate connection still finds the 1 from the last
    // save.
    EXPECT_EQ(committedInt(file, "a"), 1);
    reopen();
    EXPECT_EQ(PrefStore::getInt("a"), 1);
    EXPECT_FALSE(PrefStore::hasKey("b"));
}

TEST_F(PrefStoreTest, DeletesAreStagedUntilSaved) {
    ASSERT_TRUE(PrefStore::open(file.string()));
    PrefStore::setInt("a", 1);
    PrefStore::setInt("b", 2);
    PrefStore::setInt("c", 3);
    ASSERT_TRUE(PrefStore::save());

    PrefStore::deleteKey("a");
    EXPECT_FALSE(PrefStore::hasKey("a"));
    // The delete was not saved, so reopening brings the key back; the second delete is saved and
    // lasts.
    reopen();
    EXPECT_EQ(PrefStore::getInt("a"), 1);
    PrefStore::deleteKey("a");
    ASSERT_TRUE(PrefStore::save());
    reopen();
    EXPECT_FALSE(PrefStore::hasKey("a"));

    PrefStore::deleteAll();
    // The order counts: a set after deleteAll must survive it, while older keys read as absent.
    // Without a save, reopening undoes both the clearing and the new key.
    PrefStore::setInt("d", 4);
    EXPECT_FALSE(PrefStore::hasKey("b"));
    EXPECT_EQ(PrefStore::getInt("d"), 4);
    reopen();
    EXPECT_EQ(PrefStore::getInt("b"), 2);
    EXPECT_FALSE(PrefStore::hasKey("d"));

    PrefStore::deleteAll();
    PrefStore::setInt("d", 4);
    ASSERT_TRUE(PrefStore::save());
    reopen();
    EXPECT_FALSE(PrefStore::hasKey("b"));
    EXPECT_FALSE(PrefStore::hasKey("c"));
    EXPECT_EQ(PrefStore::getInt("d"), 4);
}

TEST_F(PrefStoreTest, WrongTypeReadsTheDefault) {
    ASSERT_TRUE(PrefStore::open(file.string()));
    PrefStore::setInt("k", 5);
    // The text could be converted to a number, yet getInt must return the default: types are
    // matched, not converted.
    PrefStore::setString("t", "7");
    ASSERT_TRUE(PrefStore::save());
    reopen();
    EXPECT_EQ(PrefStore::getFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(PrefStore::getString("k", "x"), "x");
    EXPECT_EQ(PrefStore::getInt("t", -1), -1);
    PrefStore::setFloat("k", 1.5f);  // a set replaces the type
    EXPECT_EQ(PrefStore::getInt("k", -1), -1);
    EXPECT_EQ(PrefStore::getFloat("k"), 1.5f);
}

TEST_F(PrefStoreTest, AnUnusableStoredValueIsReportedAndReadsAsAbsent) {
    ASSERT_TRUE(PrefStore::open(file.string()));
    PrefStore::setInt("good", 1);
    ASSERT_TRUE(PrefStore::save());
    PrefStore::close();
    // Adds a row the setters would not produce: kind 1 with text that is no number. The store is
    // closed at this point, so the next open has to read the row from the file.
    execOn(file, "INSERT INTO prefs(key, kind, value) VALUES('bad', 1, 'seven');");

    test::LogCapture log(false);
    ASSERT_TRUE(PrefStore::open(file.string()));
    EXPECT_FALSE(PrefStore::hasKey("bad"));
    EXPECT_EQ(PrefStore::getInt("good"), 1);
    // One bad row costs one message and its own key; the good row beside it is still loaded.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("'bad'"), std::string::npos);
}

TEST_F(PrefStoreTest, UnreadableFileIsKeptAsideAndAFreshStoreStarts) {
    fs::path foreign = dir / "foreign.db";
    execOn(foreign, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('x', 1);");
    fs::path ownHeader = dir / "own-header.db";
    // A valid SQLite file with both header numbers set but no prefs table. Header values alone
    // must therefore not be enough for open to accept a file.
    execOn(ownHeader, "PRAGMA application_id = 1347568966; PRAGMA user_version = 1; CREATE TABLE other(x);");
    fs::path damaged = dir / "damaged.db";
    ASSERT_TRUE(PrefStore::open(damaged.string()));
    // 400 values of 200 bytes make at least 80,000 bytes, which spreads the table over many pages.
    for (int i = 0; i < 400; ++i) PrefStore::setString("key" + std::to_string(i), std::string(200, 'v'));
    ASSERT_TRUE(PrefStore::save());
    PrefStore::close();
    std::string damagedBytes = readBytes(damaged);
    ASSERT_GT(damagedBytes.size(), 3 * 4096u);
    // Overwrites bytes 4104 to 8191. With 4096-byte pages that is the second page after its first
    // 8 bytes, so the file header on the first page stays intact and the damage shows only when
    // entries are read.
    std::fill(damagedBytes.begin() + 4096 + 8, damagedBytes.begin() + 2 * 4096, '\xff');

    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage", "this is not a database, only some text that happens to be here\n"},
        {"garbage page", std::string(8192, '\x5a')},
        {"foreign database", readBytes(foreign)},
        {"wrong schema", readBytes(ownHeader)},
        {"damaged store", damagedBytes},
    };
    // A fixed time gives a known name for the file set aside: 2031-04-05 06:07:08 becomes
    // 20310405-060708.
    Clock::set(*DateTime::make(2031, 4, 5, 6, 7, 8));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefStore::close();
        // Clears the copy kept for the previous case. With the clock standing still it would hold
        // the same name, and the new copy would get a different one.
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        writeBytes(file, c.bytes);

        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(PrefStore::open(file.string()));
        std::string shown = ::testing::internal::GetCapturedStderr();
        fs::path aside = file.string() + ".unreadable-20310405-060708";
        EXPECT_NE(shown.find(aside.string()), std::string::npos) << shown;
        // EXPECT_TRUE with == keeps a failure from printing kilobytes of binary data.
        EXPECT_TRUE(readBytes(aside) == c.bytes) << "the old file was changed";

        // The damaged store did hold key1, so this also shows that entries are not carried over
        // from a file set aside.
        EXPECT_FALSE(PrefStore::hasKey("key1"));
        PrefStore::setInt("fresh", 1);
        ASSERT_TRUE(PrefStore::save());
        reopen();
        EXPECT_EQ(PrefStore::getInt("fresh"), 1);
    }

    // A second failure in the same second keeps both old files, and the old file's journal moves
    // with it rather than being replayed into the fresh store.
    PrefStore::close();
    // The last pass of the loop left this copy of the damaged store, cases[4]. The next copy made
    // in the same second must therefore take the suffix -2.
    fs::path first = file.string() + ".unreadable-20310405-060708";
    fs::remove(file);
    writeBytes(file, cases[1].bytes);  // a journal beside a file under one page long is dropped by SQLite
    writeBytes(file.string() + "-wal", "stale journal");
    ASSERT_TRUE(PrefStore::open(file.string()));
    EXPECT_EQ(readBytes(file.string() + ".unreadable-20310405-060708-2-wal"), "stale journal");
    EXPECT_TRUE(readBytes(first) == cases[4].bytes);
    EXPECT_TRUE(readBytes(file.string() + ".unreadable-20310405-060708-2") == cases[1].bytes);
}

// Puts something other than a regular file at the store's path, or at its journal's path, and
// expects open to refuse with one message that says what it found. Opening such a path could do
// harm by itself: a FIFO can block the process, and a link would lead writes to its target.
TEST_F(PrefStoreTest, OnlyARegularFileIsOpened) {
    const fs::path elsewhere = dir / "elsewhere.db";
    const struct {
        const char* name;
        std::function<void()> make;
        const char* what;
    } cases[] = {
        {"link to a device", [&] { fs::create_symlink("/dev/null", file); }, "is a link"},
        {"link to a file", [&] { std::ofstream(elsewhere) << "x"; fs::create_symlink(elsewhere, file); }, "is a link"},
        {"FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "is a FIFO"},
        {"folder", [&] { fs::create_directory(file); }, "is a folder"},
        {"journal linked to a device", [&] { fs::create_symlink("/dev/null", file.string() + "-wal"); }, "-wal is a link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrefStore::close();
        fs::remove_all(file.parent_path());
        fs::remove(elsewhere);
        fs::create_directories(file.parent_path());
        c.make();
        // Counted after the case is laid out, so a difference later can come only from open.
        const auto before = std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator());

        test::LogCapture log(false);
        EXPECT_FALSE(PrefStore::open(file.string()));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(c.what), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("not a regular file"), std::string::npos) << log.lines[0];
        EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), before)
            << "nothing made beside it";
        PrefStore::setInt("k", 1);
        EXPECT_FALSE(PrefStore::save()) << "preferences stay in memory";
        // Only the case that links to a file creates this one; the other cases skip the check.
        if (fs::exists(elsewhere)) {
            std::ifstream in(elsewhere);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x") << "a link's target is untouched";
        }
    }
    // The refused opens left k staged in the shared store, so it is cleared here.
    PrefStore::deleteAll();
}

TEST_F(PrefStoreTest, NoStoreWhenTheFolderCannotBeMade) {
    // A regular file stands where the path needs a folder, so creating the folder must fail.
    writeBytes(dir / "plainfile", "x");
    EXPECT_FALSE(PrefStore::open((dir / "plainfile" / "prefs.db").string()));
    PrefStore::setInt("a", 3);  // memory only
    EXPECT_EQ(PrefStore::getInt("a"), 3);
    EXPECT_FALSE(PrefStore::save());
}

TEST_F(PrefStoreTest, WritesBeforeOpenStayStagedForTheFirstSave) {
    PrefStore::setInt("early", 5);
    EXPECT_FALSE(PrefStore::save());
    EXPECT_EQ(PrefStore::getInt("early"), 5);
    ASSERT_TRUE(PrefStore::open(file.string()));
    // Opening alone commits nothing: the early value waits for an explicit save.
    EXPECT_EQ(committedInt(file, "early"), std::nullopt);
    ASSERT_TRUE(PrefStore::save());
    EXPECT_EQ(committedInt(file, "early"), 5);
}

// Inside a Batch, save only records that a commit is wanted and returns true. The outermost Batch
// makes that commit when it is destroyed, taking in everything staged by then.
TEST_F(PrefStoreTest, BatchMakesOneCommitAtItsOutermostEnd) {
    ASSERT_TRUE(PrefStore::open(file.string()));
    {
        PrefStore::Batch outer;
        PrefStore::setInt("gold", 10);
        EXPECT_TRUE(PrefStore::save());
        {
            PrefStore::Batch inner;
            PrefStore::setInt("level", 2);
            EXPECT_TRUE(PrefStore::save());
        }
        // The inner batch has ended, but the outer one is still open, so nothing may be on disk
        // yet.
        EXPECT_EQ(committedInt(file, "gold"), std::nullopt);
        EXPECT_EQ(committedInt(file, "level"), std::nullopt);
        // Set after the last save call, yet still part of the commit at the outer end.
        PrefStore::setInt("cards", 3);
    }
    EXPECT_EQ(committedInt(file, "gold"), 10);
    EXPECT_EQ(committedInt(file, "level"), 2);
    EXPECT_EQ(committedInt(file, "cards"), 3);

    {
        PrefStore::Batch crashMidway;
        PrefStore::setInt("gold", 0);
        PrefStore::save();
        // Closing drops the staged 0 together with the save that was asked for, so the Batch
        // destructor that follows must not commit. The file keeps 10.
        PrefStore::close();
    }
    ASSERT_TRUE(PrefStore::open(file.string()));
    EXPECT_EQ(PrefStore::getInt("gold"), 10);

    {
        // Without a call to save, the end of a batch commits nothing.
        PrefStore::Batch noSaveAsked;
        PrefStore::setInt("gold", 1);
    }
    EXPECT_EQ(committedInt(file, "gold"), 10);
}

TEST_F(PrefStoreTest, FailedSaveCommitsNothingAndKeepsTheChanges) {
    ASSERT_TRUE(PrefStore::open(file.string()));
    PrefStore::setInt("old", 1);
    ASSERT_TRUE(PrefStore::save());
    // The trigger makes the insert of one key fail, so the save breaks on a single row while the
    // others would succeed.
    execOn(file,
           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    // One staged delete, one good value and one refused value: the failed save must leave none of
    // them in the file, whatever order they are written in.
    PrefStore::deleteKey("old");
    PrefStore::setInt("a", 2);
    PrefStore::setInt("poison", 3);
    {
        test::LogCapture log(false);  // as after start-up
        EXPECT_FALSE(PrefStore::save());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("save to " + file.string() + " failed"), std::string::npos) << log.lines[0];
    }
    // The staged changes outlive the failure and still shape what is read, so a later save can try
    // again.
    EXPECT_TRUE(PrefStore::hasUnsavedChanges());
    EXPECT_EQ(committedInt(file, "old"), 1);
    EXPECT_EQ(committedInt(file, "a"), std::nullopt);
    EXPECT_EQ(PrefStore::getInt("a"), 2);
    EXPECT_FALSE(PrefStore::hasKey("old"));

    execOn(file, "DROP TRIGGER refuse;");
    // Nothing is set again before this save; success shows that the whole staged set was kept,
    // including the delete.
    EXPECT_TRUE(PrefStore::save());
    EXPECT_FALSE(PrefStore::hasUnsavedChanges());
    reopen();
    EXPECT_FALSE(PrefStore::hasKey("old"));
    EXPECT_EQ(PrefStore::getInt("a"), 2);
    EXPECT_EQ(PrefStore::getInt("poison"), 3);
}

// A child commits pairs of equal numbers without end and is killed at an arbitrary moment. Because
// n and m go into the same save, finding them unequal afterwards would mean that half a commit had
// been kept.
TEST_F(PrefStoreTest, KilledWriterLeavesTheLastCommitWhole) {
    fs::create_directories(file.parent_path());
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (!PrefStore::open(file.string())) _exit(1);
        for (int i = 1;; ++i) {
            PrefStore::setInt("n", i);
            PrefStore::setInt("m", i);
            // The parent reads the file all the while, so its reads must not make a save fail, or
            // the child ends here and the test reports it.
            if (!PrefStore::save()) _exit(2);
        }
    }

    long long observed = 0;
    bool childExited = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Waits until 50 commits have been seen, so the kill lands on a busy writer. The deadline
    // stops a stuck child from hanging the test.
    while (observed < 50 && std::chrono::steady_clock::now() < deadline) {
        if (std::optional<long long> n = committedInt(file, "n")) observed = std::max(observed, *n);
        int status = 0;
        // WNOHANG only looks, without waiting. A child found here has been reaped, so its process
        // id must not be signalled later.
        if (waitpid(child, &status, WNOHANG) == child) {
            childExited = true;
            break;
        }
    }
    ASSERT_FALSE(childExited) << "the writer stopped by itself";
    kill(child, SIGKILL);
    int status = 0;
    // Waits for the death to complete, so the child's file locks are gone before the parent opens
    // the store.
    waitpid(child, &status, 0);
    ASSERT_GE(observed, 50) << "the writer made too little progress";

    ASSERT_TRUE(PrefStore::open(file.string()));
    int n = PrefStore::getInt("n", -1);
    // The two defaults differ, so two missing keys would not count as equal.
    EXPECT_EQ(n, PrefStore::getInt("m", -2));
    // The writer may have committed more after the last poll, so n can exceed observed but must
    // not fall behind it.
    EXPECT_GE(n, observed);
}

// A healthy store read by a disk that fails once, at each read in turn of a clean open: the open
// either succeeds with every entry or fails with a message; the file is never moved aside.
TEST_F(PrefStoreTest, AReadThatFailsWhileOpeningFailsTheOpenAndMovesNothing) {
    ASSERT_TRUE(PrefStore::open(file.string()));
    for (int i = 0; i < 400; ++i) PrefStore::setString("key" + std::to_string(i), std::string(200, 'v'));
    ASSERT_TRUE(PrefStore::save());
    PrefStore::close();
    const std::string bytes = readBytes(file);

    // A dry run counts the reads, which gives the loop below its range. Returning 0 from the hook
    // lets the step go ahead.
    int cleanReads = 0;
    PrefStore::setFaultHook([&](PrefStore::FaultSite site, const std::string&) {
        cleanReads += site == PrefStore::FaultSite::Read;
        return 0;
    });
    reopen();
    PrefStore::close();
    // Guards against a hook that is hardly ever called, which would leave the loop with little or
    // nothing to check.
    ASSERT_GT(cleanReads, 10);

    int failed = 0;
    for (int n = 1; n <= cleanReads; ++n) {
        SCOPED_TRACE("read " + std::to_string(n));
        int seen = 0;
        PrefStore::setFaultHook([&](PrefStore::FaultSite site, const std::string&) {
            // Only reads advance seen. With n = 3, reads 1 and 2 go through, the third fails, and
            // from the fourth on all succeed again.
            return site == PrefStore::FaultSite::Read && ++seen == n ? SQLITE_IOERR_READ : 0;
        });
        ::testing::internal::CaptureStderr();
        const bool opened = PrefStore::open(file.string());
        const std::string shown = ::testing::internal::GetCapturedStderr();
        // The hook refers to seen, which ends with this pass, so it is removed before the store is
        // used further.
        PrefStore::setFaultHook({});
        if (opened) {
            // key399 was the last entry written; an open that reports success must not have
            // stopped partway through the entries.
            EXPECT_EQ(PrefStore::getString("key399"), std::string(200, 'v'));
        } else {
            ++failed;
            EXPECT_NE(shown.find("cannot open the preference store " + file.string()), std::string::npos) << shown;
            EXPECT_TRUE(readBytes(file) == bytes) << "the file was changed";
        }
        PrefStore::close();
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            ASSERT_EQ(entry.path().string().find(".unreadable-"), std::string::npos) << shown;
    }
    // Some faults may be survived, but if no open failed, the injected errors never reached the
    // store.
    EXPECT_GT(failed, 0);
    reopen();
    EXPECT_EQ(PrefStore::getString("key0"), std::string(200, 'v'));
}

// A move-aside of an unreadable file and its journal, killed or refused before each of its steps,
// then a restart: every copy kept holds the file with its own journal, one copy holds them as they
// were, and the first start says "left untouched" only when the old names are.
TEST_F(PrefStoreTest, AMoveAsideCutShortKeepsTheFileWithItsJournal) {
    const std::string mainBytes(8192, '\x5a');
    const std::string walBytes = "the journal of the unreadable file";
    Clock::set(*DateTime::make(2031, 4, 5, 6, 7, 8));
    const fs::path folder = file.parent_path();
    // Restores the starting state, an unreadable file with a journal beside it. The store is
    // closed first, so it holds no file in a folder that is about to be removed.
    const auto lay = [&] {
        PrefStore::close();
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeBytes(file, mainBytes);
        writeBytes(file.string() + "-wal", walBytes);
    };
    // Lists the main files set aside, without their -wal and -shm companions, so each name stands
    // for one kept copy.
    const auto keptCopies = [&] {
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().string();
            if (name.find(".unreadable-") != std::string::npos && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                kept.push_back(name);
        }
        return kept;
    };
    // Each companion and the file linked to the new names, then the file and each companion removed.
    int steps = 0;
    lay();
    PrefStore::setFaultHook([&](PrefStore::FaultSite site, const std::string&) {
        // A first run without faults counts the steps, so the loops below can cut the move short
        // before each one in turn.
        steps += site == PrefStore::FaultSite::MoveAside;
        return 0;
    });
    ASSERT_TRUE(PrefStore::open(file.string()));
    PrefStore::setFaultHook({});
    // The file and one journal need two links and two removals, so fewer than 4 would mean that
    // steps go unreported.
    ASSERT_GE(steps, 4);
    for (const bool kill : {true, false})
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(std::string(kill ? "killed" : "refused") + " before step " + std::to_string(step));
            lay();
            int seen = 0;
            const auto atStep = [&seen, step](PrefStore::FaultSite site, const std::string&) {
                // True once, at the chosen step; calls from other sites do not advance the count.
                return site == PrefStore::FaultSite::MoveAside && ++seen == step;
            };
            std::string first;
            if (kill) {
                ASSERT_TRUE(openKilledBy([&](PrefStore::FaultSite site, const std::string& name) {
                    if (atStep(site, name)) _exit(0);
                    return 0;
                })) << "the kill did not come";
            } else {
                PrefStore::setFaultHook([&](PrefStore::FaultSite site, const std::string& name) {
                    // A refusal is an error returned to the store, which can still clean up and
                    // report; a kill gives it no such chance.
                    return atStep(site, name) ? SQLITE_IOERR_WRITE : 0;
                });
                ::testing::internal::CaptureStderr();
                EXPECT_FALSE(PrefStore::open(file.string()));
                first = ::testing::internal::GetCapturedStderr();
                PrefStore::setFaultHook({});
                const std::vector<std::string> kept = keptCopies();
                // Holds in both directions: the message may say "left untouched" only if no copy
                // exists, and must say so if none does.
                EXPECT_EQ(first.find("left untouched") != std::string::npos, kept.empty()) << first;
                if (kept.empty()) {
                    EXPECT_TRUE(readBytes(file) == mainBytes);
                    EXPECT_EQ(readBytes(file.string() + "-wal"), walBytes);
                }
                for (const std::string& name : kept) EXPECT_NE(first.find("kept as " + name), std::string::npos) << first;
            }

            ::testing::internal::CaptureStderr();
            // The restart runs without faults and must finish the job whatever the first attempt
            // left behind, ending with an empty store.
            ASSERT_TRUE(PrefStore::open(file.string()));
            const std::string restart = ::testing::internal::GetCapturedStderr();
            EXPECT_FALSE(PrefStore::hasKey("anything"));
            PrefStore::close();

            const std::vector<std::string> kept = keptCopies();
            // Whichever step was cut, at least one full copy must exist by now. More than one is
            // allowed, provided each has the file and its own journal.
            EXPECT_FALSE(kept.empty());
            for (const std::string& name : kept) {
                EXPECT_TRUE(readBytes(name) == mainBytes) << name;
                EXPECT_EQ(readBytes(name + "-wal"), walBytes) << name << " lost its journal";
            }
            for (const auto& entry : fs::directory_iterator(folder))
                if (const std::string name = entry.path().string(); name.find(".orphan-") != std::string::npos) {
                    EXPECT_EQ(readBytes(name), walBytes);
                    EXPECT_NE(restart.find("kept as " + name), std::string::npos) << restart;
                }
        }
    PrefStore::setFaultHook({});
}

// Without hard links the file and then its journal are renamed. Refused between the two, stderr
// names what was kept and what was left, and no fresh store starts over the journal; killed
// between the two, the next start keeps the journal left behind aside and says where.
TEST_F(PrefStoreTest, WithoutHardLinksAMoveAsideNamesWhatItKeptAndLeft) {
    const std::string mainBytes(8192, '\x5a');
    const std::string walBytes = "the journal of the unreadable file";
    Clock::set(*DateTime::make(2031, 4, 5, 6, 7, 8));
    // With the clock fixed, the test can spell out in full each name it expects to be used.
    const std::string kept = file.string() + ".unreadable-20310405-060708";
    const std::string wal = file.string() + "-wal";
    const std::string orphan = file.string() + ".orphan-20310405-060708-wal";
    // The three ways the journal's rename can go: carried out, refused with an error, or cut off
    // by the end of the process.
    enum class Cut { None, Refused, Killed };
    for (const Cut cut : {Cut::None, Cut::Refused, Cut::Killed}) {
        SCOPED_TRACE(static_cast<int>(cut));
        PrefStore::close();
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        writeBytes(file, mainBytes);
        writeBytes(wal, walBytes);
        // Links refused as by a file system without them; the journal's rename cut as asked.
        const auto hook = [&](PrefStore::FaultSite site, const std::string& step) {
            if (site != PrefStore::FaultSite::MoveAside) return 0;
            // Refusing each link drives the store to its other way of moving files, which is
            // renaming.
            if (step.rfind("linking ", 0) == 0) return SQLITE_PERM;
            // By this step the main file has already been renamed, so the cut separates it from
            // its journal. The _exit is reached only in the child that openKilledBy starts.
            if (step == "renaming " + wal && cut == Cut::Killed) _exit(0);
            return step == "renaming " + wal && cut == Cut::Refused ? SQLITE_IOERR_WRITE : 0;
        };
        std::string first;
        if (cut == Cut::Killed) {
            ASSERT_TRUE(openKilledBy(hook)) << "the kill did not come";
        } else {
            PrefStore::setFaultHook(hook);
            ::testing::internal::CaptureStderr();
            // A refused rename must fail the open: a fresh store begun now would have the old
            // journal lying beside it.
            EXPECT_EQ(PrefStore::open(file.string()), cut == Cut::None);
            first = ::testing::internal::GetCapturedStderr();
            PrefStore::setFaultHook({});
            // The full move names the file and its journal together; in the refused case a comma
            // follows the file's name, and the journal is reported as left where it was.
            EXPECT_NE(first.find("kept as " + kept + (cut == Cut::None ? " with " + kept + "-wal" : ",")),
                      std::string::npos)
                << first;
            if (cut == Cut::Refused) {
                EXPECT_NE(first.find(wal + " is left where it was"), std::string::npos) << first;
            }
        }
        // The main file reaches its new name in all three cases, since it is moved before the
        // journal.
        EXPECT_TRUE(readBytes(kept) == mainBytes);

        PrefStore::close();
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(PrefStore::open(file.string()));
        const std::string restart = ::testing::internal::GetCapturedStderr();
        PrefStore::close();
        if (cut == Cut::None) {
            EXPECT_EQ(readBytes(kept + "-wal"), walBytes);
        } else {
            // Refused and killed leave the same files on disk, so the restart treats them alike:
            // it sets the lone journal aside, says so and opens a fresh store.
            EXPECT_EQ(readBytes(orphan), walBytes);
            EXPECT_NE(restart.find(wal + " had no store beside it; it was kept as " + orphan), std::string::npos)
                << restart;
        }
    }
}

}  // namespace
}  // namespace engine
