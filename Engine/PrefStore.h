#pragma once

#include <functional>
#include <string>

namespace engine {

// The device's key-value preference store: ints, floats and strings under text keys, kept in one
// SQLite file. Static, main thread only.
//
// Rules:
// - Writes become durable only at save(): setters and deletes stage in memory, save() commits them.
// - save() commits everything staged in one transaction: all of it or none; on failure (a full
//   disk, the file locked by another process) the staged changes are kept for the next save, false
//   is returned and the failure is reported on stderr whatever the log switch says.
// - close() drops every write staged since the last save(), as a crash would.
// - Reads see staged values at once; a read of a key holding another type returns the default.
// - A file that is not a readable store (not SQLite, foreign schema, corrupt) is renamed to
//   "<file>.unreadable-YYYYMMDD-HHMMSS" and kept, a warning goes to the log and to stderr, and a
//   fresh store starts.
// - Only a completed check that finds damage moves a file aside: a read that fails while opening
//   (an SQLITE_IOERR_* code, also one named in a check's report) fails the open, file untouched.
// - A move-aside keeps the file with its journal: a kill or an error at any step leaves them
//   whole under the old names or under the new ones; stderr names exactly what was kept. Without
//   hard links it renames the file, then its journal, and names what was kept and what was left.
// - A journal found at the path without its file is renamed to "<file>.orphan-YYYYMMDD-HHMMSS-wal"
//   (or "-journal") and reported, never replayed into a fresh store nor deleted.
// - Only a regular file is opened: a link (even to a file), a device, a FIFO or a folder at the
//   path or at one of its journal's names is refused with a message, and nothing is created.
// - Before open() (or after close()) the store lives in memory only: reads see defaults and staged
//   writes, save() returns false and keeps them; a later open() keeps them staged for its first save.
// - While a Batch is alive, save() only notes the request and returns true; the end of the
//   outermost Batch makes the one commit.
class PrefStore {
public:
    // Groups the saves of one step the player sees (spend, then raise a level) into one commit.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // Synced: a commit reaches the disk before save() returns, so it survives a power cut.
    // Unsynced leaves that to the system (a crash of the process still loses nothing committed);
    // for tests that do not test durability, which then run without waiting on the disk.
    enum class Durability { Synced, Unsynced };

    // Creates missing parent folders and the file. False only when no store could be had; the
    // store then stays in memory only. Opening again first closes the current file.
    static bool open(const std::string& filePath, Durability durability = Durability::Synced);
    static void close();

    static int getInt(const std::string& key, int defaultValue = 0);
    static float getFloat(const std::string& key, float defaultValue = 0.f);
    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, float value);
    static void setString(const std::string& key, const std::string& value);
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();

    // Test seam for a failing disk: the hook is asked before each read SQLite makes of the store's
    // files (file: the file read) and before each step of a move-aside (file: the step, as
    // "linking <name>", "removing <name>" or "renaming <name>"). A non-zero answer, an SQLite code such as SQLITE_IOERR_READ, fails that
    // step with it; SQLITE_PERM at a move-aside step fails it as a file system without hard links
    // would. Empty removes it.
    enum class FaultSite { Read, MoveAside };
    using FaultHook = std::function<int(FaultSite site, const std::string& file)>;
    static void setFaultHook(FaultHook hook);

    static bool save();
    // Changes staged and not yet committed (none after a successful save()).
    static bool hasUnsavedChanges();
};

}  // namespace engine
