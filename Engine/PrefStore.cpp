/*
 * Keeps preferences in memory and writes them to a SQLite file when a save is asked for. One
 * process-wide State holds the entries the file is known to contain and, apart from them, the
 * changes staged since the last save; getters look at the staged ones first. Opening checks the
 * file before writing to it, moves an unreadable one aside with its journals and starts a fresh
 * one, while a file that merely failed to open stays where it is. A save writes the staged changes
 * in one transaction and folds them into the committed entries only after the commit succeeded.
 * File access goes through a thin VFS layer that can inject read faults and remembers failed
 * reads.
 */
#include "Engine/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <unistd.h>
#include <variant>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/Log.h"

namespace engine {
namespace {

constexpr std::string_view kTopic = "PrefStore";
// Marks a file as ours, so a foreign SQLite database is never taken for a store.
constexpr int kApplicationId = 0x50524546;
// Written to user_version when a store is made. A store carrying another number is treated as
// unreadable and moved aside, so raising this without a migration sets existing stores aside.
constexpr int kSchemaVersion = 1;
// The files SQLite keeps beside the store.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// The stored kind of an entry; its numbers are part of the file format.
enum Kind : int { KindInt = 1, KindFloat = 2, KindString = 3 };

// Alternative index + 1 is the stored kind.
using Value = std::variant<int, float, std::string>;

// ---- The disk seam: a VFS over the system's that asks the fault hook before each read and
// notes every read that failed, injected or real, so a check cut short by the disk is told apart
// from one that found damage.

PrefStore::FaultHook& faultHook() {
    static PrefStore::FaultHook hook;
    return hook;
}

// Zero means carry on with the real operation; any other value is an SQLite result code that takes
// its place. Without a hook the answer is zero.
int askHook(PrefStore::FaultSite site, const std::string& file) {
    const PrefStore::FaultHook& hook = faultHook();
    return hook ? hook(site, file) : 0;
}

// Sticky: a later good read does not clear it, only openDatabase does when it starts. It is shared
// by all files that go through the seam.
int& lastReadError() {
    static int rc = SQLITE_OK;
    return rc;
}

// SQLite allocates this block and passes it around as a sqlite3_file pointer, so base must stay
// the first member for the casts to hold. The system VFS's own file object lies directly behind
// this struct in the same block, and real points at it.
struct SeamFile {
    sqlite3_file base;
    sqlite3_file* real;
    const char* name;  // SQLite keeps it alive until the file closes
};

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<SeamFile*>(f)->real; }

// The initializers are positional and must follow the member order of sqlite3_io_methods. Version
// 3 announces both the shared-memory methods that WAL needs and the fetch pair at the end.
const sqlite3_io_methods& seamMethods() {
    static const sqlite3_io_methods methods = {
        3,
        [](sqlite3_file* f) {
            sqlite3_file* r = realOf(f);
            // A null method table means the system VFS holds nothing open for this file, so there
            // is nothing to close.
            return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
        },
        [](sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
            const SeamFile* self = reinterpret_cast<SeamFile*>(f);
            int rc = askHook(PrefStore::FaultSite::Read, self->name ? self->name : "");
            // An injected code skips the real read altogether, and SQLite sees it just as it would
            // see a disk error.
            if (rc == SQLITE_OK) rc = self->real->pMethods->xRead(self->real, buf, amount, offset);
            // A short read is normal at the end of a file and SQLite handles it itself. Noting it
            // here would make real damage look like a disk failure.
            if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) lastReadError() = rc;
            return rc;
        },
        [](sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
            sqlite3_file* r = realOf(f);
            return r->pMethods->xWrite(r, buf, amount, offset);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return realOf(f)->pMethods->xTruncate(realOf(f), size); },
        [](sqlite3_file* f, int flags) { return realOf(f)->pMethods->xSync(realOf(f), flags); },
        [](sqlite3_file* f, sqlite3_int64* size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); },
        [](sqlite3_file* f, int lock) { return realOf(f)->pMethods->xLock(realOf(f), lock); },
        [](sqlite3_file* f, int lock) { return realOf(f)->pMethods->xUnlock(realOf(f), lock); },
        [](sqlite3_file* f, int* out) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); },
        [](sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); },
        [](sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); },
        [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            sqlite3_file* r = realOf(f);
            // Shared-memory methods exist only from version 2 of the table on; reading them from
            // an older one would go past its end.
            return r->pMethods->iVersion >= 2 ? r->pMethods->xShmMap(r, page, size, extend, out) : SQLITE_IOERR;
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            sqlite3_file* r = realOf(f);
            return r->pMethods->iVersion >= 2 ? r->pMethods->xShmLock(r, offset, n, flags) : SQLITE_IOERR;
        },
        [](sqlite3_file* f) {
            sqlite3_file* r = realOf(f);
            if (r->pMethods->iVersion >= 2) r->pMethods->xShmBarrier(r);
        },
        [](sqlite3_file* f, int deleteFlag) {
            sqlite3_file* r = realOf(f);
            return r->pMethods->iVersion >= 2 ? r->pMethods->xShmUnmap(r, deleteFlag) : SQLITE_OK;
        },
        [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            // Reads through a memory map would pass the seam: none are given.
            *out = nullptr;
            (void)f, (void)offset, (void)amount;
            // Success with a null pointer tells SQLite that no mapping is available, and it falls
            // back to xRead, where the hook is asked.
            return SQLITE_OK;
        },
        [](sqlite3_file* f, sqlite3_int64 offset, void* p) {
            (void)f, (void)offset, (void)p;
            return SQLITE_OK;
        },
    };
    return methods;
}

constexpr const char* kSeamVfsName = "prefstore-seam";

sqlite3_vfs* realVfs(sqlite3_vfs* seam) { return static_cast<sqlite3_vfs*>(seam->pAppData); }

// Registered once; every other call goes to the system's VFS unchanged.
bool registerSeamVfs() {
    // The static initializer runs once, and its outcome is remembered: a failed registration is
    // not tried again.
    static const bool registered = [] {
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        if (!system) return false;
        // SQLite keeps the pointer rather than a copy, so the object has to outlive every
        // connection that uses it.
        static sqlite3_vfs seam{};
        // Version 2 covers the fields up to xCurrentTimeInt64; the system-call overrides of
        // version 3 are not offered.
        seam.iVersion = 2;
        // SQLite allocates this many bytes per open file: room for the wrapper and, right after
        // it, the system's file object.
        seam.szOsFile = static_cast<int>(sizeof(SeamFile)) + system->szOsFile;
        seam.mxPathname = system->mxPathname;
        seam.zName = kSeamVfsName;
        seam.pAppData = system;
        seam.xOpen = [](sqlite3_vfs* v, const char* name, sqlite3_file* f, int flags, int* outFlags) {
            auto* self = reinterpret_cast<SeamFile*>(f);
            // SQLite calls xClose on a file whose method table is set, even when opening it
            // failed. The table therefore stays null until the real open succeeds, and a
            // half-opened real file is closed here instead.
            self->base.pMethods = nullptr;
            self->real = reinterpret_cast<sqlite3_file*>(self + 1);
            self->real->pMethods = nullptr;
            self->name = name;
            int rc = realVfs(v)->xOpen(realVfs(v), name, self->real, flags, outFlags);
            if (rc == SQLITE_OK)
                self->base.pMethods = &seamMethods();
            else if (self->real->pMethods)
                self->real->pMethods->xClose(self->real);
            return rc;
        };
        seam.xDelete = [](sqlite3_vfs* v, const char* name, int sync) { return realVfs(v)->xDelete(realVfs(v), name, sync); };
        seam.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
            return realVfs(v)->xAccess(realVfs(v), name, flags, out);
        };
        seam.xFullPathname = [](sqlite3_vfs* v, const char* name, int n, char* out) {
            return realVfs(v)->xFullPathname(realVfs(v), name, n, out);
        };
        seam.xDlOpen = [](sqlite3_vfs* v, const char* name) { return realVfs(v)->xDlOpen(realVfs(v), name); };
        seam.xDlError = [](sqlite3_vfs* v, int n, char* out) { realVfs(v)->xDlError(realVfs(v), n, out); };
        seam.xDlSym = [](sqlite3_vfs* v, void* h, const char* sym) { return realVfs(v)->xDlSym(realVfs(v), h, sym); };
        seam.xDlClose = [](sqlite3_vfs* v, void* h) { realVfs(v)->xDlClose(realVfs(v), h); };
        seam.xRandomness = [](sqlite3_vfs* v, int n, char* out) { return realVfs(v)->xRandomness(realVfs(v), n, out); };
        seam.xSleep = [](sqlite3_vfs* v, int us) { return realVfs(v)->xSleep(realVfs(v), us); };
        seam.xCurrentTime = [](sqlite3_vfs* v, double* out) { return realVfs(v)->xCurrentTime(realVfs(v), out); };
        seam.xGetLastError = [](sqlite3_vfs* v, int n, char* out) {
            return realVfs(v)->xGetLastError ? realVfs(v)->xGetLastError(realVfs(v), n, out) : 0;
        };
        seam.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
            sqlite3_vfs* r = realVfs(v);
            if (r->iVersion >= 2 && r->xCurrentTimeInt64) return r->xCurrentTimeInt64(r, out);
            // An older VFS gives the time only as a Julian day number; a day has 86400000
            // milliseconds, so 2460000.5 becomes 212544043200000.
            double days = 0;
            int rc = r->xCurrentTime(r, &days);
            *out = static_cast<sqlite3_int64>(days * 86400000.0);
            return rc;
        };
        // The zero keeps the system's VFS as the default, so only connections that name the seam
        // go through it.
        return sqlite3_vfs_register(&seam, 0) == SQLITE_OK;
    }();
    return registered;
}

// Owns one prepared statement and finalizes it on reset, on a new prepare and on destruction.
// Copying is off because two owners would finalize the same statement twice.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { reset(); }

    bool prepare(sqlite3* db, const char* sql) {
        // Finalizing a null statement does nothing, so this also works on first use. If preparing
        // fails, SQLite leaves the pointer null.
        reset();
        return sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
    }
    void reset() {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// The single store of the process. What a reader sees is staged laid over committed, with
// committed hidden while clearStaged is set; committed changes only on a load, a successful save
// or a close.
struct State {
    sqlite3* db = nullptr;
    std::string path;
    std::map<std::string, Value, std::less<>> committed;               // what the file holds
    std::map<std::string, std::optional<Value>, std::less<>> staged;  // none: delete the key
    bool clearStaged = false;  // deleteAll() since the last save: committed entries are gone
    // Number of live Batch objects. While it is above zero, save() only sets saveRequested.
    int batchDepth = 0;
    bool saveRequested = false;
    bool synced = true;
    Statement begin, commit, rollback, upsert, erase, eraseAll;

    ~State() { closeDatabase(); }

    // Statements go before the connection: sqlite3_close_v2 puts off the real close while any is
    // left, which would keep the file and its locks open during a move-aside. Calling this again
    // is harmless, since everything is null by then.
    void closeDatabase() {
        for (Statement* s : {&begin, &commit, &rollback, &upsert, &erase, &eraseAll}) s->reset();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }
};

State& state() {
    static State s;
    return s;
}

// Looks at the staged change first, then at the clear flag, then at the committed entry. With
// coins=5 and level=2 committed, deleteAll() followed by setInt("coins", 7) finds 7 for coins and
// nothing for level. A staged deletion answers null at once instead of falling through to the old
// value. The pointer holds only until that entry is next changed or removed.
const Value* find(const std::string& key) {
    State& s = state();
    if (auto it = s.staged.find(key); it != s.staged.end()) return it->second ? &*it->second : nullptr;
    if (s.clearStaged) return nullptr;
    auto it = s.committed.find(key);
    return it == s.committed.end() ? nullptr : &it->second;
}

// The difference decides the fate of the file: Unreadable makes open() move it aside and start
// afresh, while Failed leaves it in place, since the data may be fine and only out of reach.
enum class OpenResult { Ok, Unreadable, Failed };

struct OpenOutcome {
    OpenResult result = OpenResult::Ok;
    std::string reason;
};

bool isUnreadableCode(int rc) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The first "error code=N" in an integrity check's report: a page it could not fetch.
std::optional<int> failedFetchCode(const std::string& report) {
    constexpr std::string_view kMarker = "error code=";
    const std::size_t at = report.find(kMarker);
    if (at == std::string::npos) return std::nullopt;
    const char* digits = report.c_str() + at + kMarker.size();
    char* end = nullptr;
    const long code = std::strtol(digits, &end, 10);
    // No digits after the marker means there is no code to judge by, and the caller then takes the
    // report as damage. For a report ending in "error code=266" the result is 266, a read error,
    // which is not damage.
    if (end == digits) return std::nullopt;
    return static_cast<int>(code);
}

// Call it before anything else runs on the connection, because sqlite3_errmsg describes only the
// latest call. Without a connection the general text for the code is used.
OpenOutcome sqliteFailure(sqlite3* db, int rc, const std::string& doing) {
    std::string reason = doing + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return {isUnreadableCode(rc) ? OpenResult::Unreadable : OpenResult::Failed, reason};
}

// Runs a statement that yields at most one row and returns its first column as integer or text.
struct RowResult {
    int rc = SQLITE_OK;
    bool hasRow = false;
    long long number = 0;
    std::string text;
};

// The statement is stepped to its end even though only the first row is kept, so it has fully run
// and any late error is caught. Success is reported as SQLITE_OK rather than SQLITE_DONE, and
// hasRow tells an empty result from a zero.
RowResult queryOne(sqlite3* db, const char* sql) {
    RowResult r;
    Statement st;
    if (!st.prepare(db, sql)) {
        // sqlite3_errcode could give just the primary code here; the extended one keeps the
        // detail.
        r.rc = sqlite3_extended_errcode(db);
        return r;
    }
    int rc = sqlite3_step(st.get());
    if (rc == SQLITE_ROW) {
        r.hasRow = true;
        r.number = sqlite3_column_int64(st.get(), 0);
        if (const unsigned char* t = sqlite3_column_text(st.get(), 0))
            r.text.assign(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st.get(), 0));
        rc = sqlite3_step(st.get());
        while (rc == SQLITE_ROW) rc = sqlite3_step(st.get());
    }
    r.rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    return r;
}

// All steps share one transaction. A kill in the middle leaves a database with no tables and zero
// ids, which the next open takes for fresh again instead of for a foreign file.
OpenOutcome createSchema(sqlite3* db) {
    static constexpr const char* kSteps[] = {
        "BEGIN IMMEDIATE",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
        "PRAGMA application_id = 1347568966",  // kApplicationId
        "PRAGMA user_version = 1",             // kSchemaVersion
        "COMMIT",
    };
    static_assert(kApplicationId == 1347568966 && kSchemaVersion == 1);
    for (const char* sql : kSteps) {
        RowResult r = queryOne(db, sql);
        if (r.rc != SQLITE_OK) {
            // The message is taken before ROLLBACK runs, which would replace it.
            OpenOutcome failure = sqliteFailure(db, r.rc, "creating the store");
            // Some errors make SQLite roll back by itself; autocommit is then on again, and a
            // second ROLLBACK would only fail.
            if (!sqlite3_get_autocommit(db)) queryOne(db, "ROLLBACK");
            return failure;
        }
    }
    return {};
}

// Expects the columns key, kind, value in that order. The kind and the type SQLite really stored
// must agree, otherwise the row yields nothing and the caller reports it.
std::optional<Value> decodeRow(sqlite3_stmt* st) {
    int kind = sqlite3_column_int(st, 1);
    int type = sqlite3_column_type(st, 2);
    if (kind == KindInt && type == SQLITE_INTEGER) {
        long long v = sqlite3_column_int64(st, 2);
        // SQLite integers have 64 bits: a stored 3000000000 is refused here rather than wrapped to
        // a negative int.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return Value(static_cast<int>(v));
    }
    if (kind == KindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
        return Value(static_cast<float>(sqlite3_column_double(st, 2)));
    // SQLite stores a NaN as NULL.
    if (kind == KindFloat && type == SQLITE_NULL) return Value(std::numeric_limits<float>::quiet_NaN());
    if (kind == KindString && type == SQLITE_TEXT) {
        const unsigned char* t = sqlite3_column_text(st, 2);
        // The byte count is asked for after the text, as SQLite may convert the value while
        // fetching it. Using the count keeps zero bytes inside a string.
        return Value(std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, 2)));
    }
    return std::nullopt;
}

// Fills committed from the file. An unusable row is skipped, not deleted: it stays in the file
// until its key is written or deleted. On a failure the entries read so far remain in the map, and
// the caller must clear them.
OpenOutcome loadEntries(State& s) {
    Statement st;
    if (!st.prepare(s.db, "SELECT key, kind, value FROM prefs"))
        return sqliteFailure(s.db, sqlite3_extended_errcode(s.db), "reading the entries");
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st.get(), 0);
        std::string key(k ? reinterpret_cast<const char*>(k) : "", sqlite3_column_bytes(st.get(), 0));
        if (std::optional<Value> v = decodeRow(st.get()))
            s.committed.insert_or_assign(std::move(key), std::move(*v));
        else
            Log::report(Log::Level::Warning, kTopic, "entry '" + key + "' holds an unusable value; it reads as absent");
    }
    // The loop also ends on an error; only SQLITE_DONE proves that every row was seen.
    if (rc != SQLITE_DONE) return sqliteFailure(s.db, rc, "reading the entries");
    return {};
}

// The order matters: open, check without writing, switch to WAL, create the schema when fresh,
// load, prepare. On any failure the connection is closed and committed is empty, so the caller may
// move the file or try again. Staged changes are not touched.
OpenOutcome openDatabase(State& s, const std::string& path) {
    s.committed.clear();
    // A failed read from an earlier open must not excuse damage found in this one.
    lastReadError() = SQLITE_OK;
    // Without a registered seam the null name selects SQLite's default VFS.
    int rc = sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                             registerSeamVfs() ? kSeamVfsName : nullptr);
    // The outcome already holds its message as a string, so closing the connection first loses
    // nothing. If a check reports corruption after a read had failed with an I/O error, the result
    // is turned into Failed and the file stays in place.
    auto fail = [&](OpenOutcome o) {
        s.closeDatabase();
        s.committed.clear();
        // Damage is only what a read that worked showed: after a failed read nothing is known.
        if (o.result == OpenResult::Unreadable && lastReadError() != SQLITE_OK)
            o = {OpenResult::Failed, o.reason + ", after a failed read (" + sqlite3_errstr(lastReadError()) + ")"};
        return o;
    };
    // SQLite usually hands out a connection even when opening fails; fail() reads its message and
    // closes it.
    if (rc != SQLITE_OK) return fail(sqliteFailure(s.db, rc, "opening"));
    sqlite3_extended_result_codes(s.db, 1);
    // A lock held by another connection is waited for, up to two seconds, before a statement gives
    // up with SQLITE_BUSY.
    sqlite3_busy_timeout(s.db, 2000);
    // Until the file is known to be ours, closing must not fold its journal into it or delete it:
    // a file moved aside is kept as found.
    sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite falls back to a read-only connection when the system denies write access, and opening
    // still succeeds; without this question the trouble would only show at a later write.
    if (sqlite3_db_readonly(s.db, "main") == 1) return fail({OpenResult::Failed, "the file cannot be written"});

    // Everything is checked before the first write, so a foreign file is moved aside unchanged.
    RowResult appId = queryOne(s.db, "PRAGMA application_id");
    // Opening does not look at the content. This is the first statement to read the file, so one
    // that is not a database shows itself here as SQLITE_NOTADB.
    if (appId.rc != SQLITE_OK) return fail(sqliteFailure(s.db, appId.rc, "reading the file"));
    // The argument stops the check at its first finding, which is enough to reject the file.
    // Findings come back as text with a successful result code, hence the two tests below.
    RowResult check = queryOne(s.db, "PRAGMA quick_check(1)");
    if (check.rc != SQLITE_OK) return fail(sqliteFailure(s.db, check.rc, "checking the file"));
    if (check.text != "ok") {
        // The report goes into a log message, which should stay on one line.
        std::replace(check.text.begin(), check.text.end(), '\n', ' ');
        // A page the check could not fetch is named with its error; only damage moves the file.
        if (std::optional<int> code = failedFetchCode(check.text); code && !isUnreadableCode(*code))
            return fail({OpenResult::Failed, "checking the file: " + check.text + " (" + sqlite3_errstr(*code) + ")"});
        return fail({OpenResult::Unreadable, "damaged: " + check.text});
    }
    RowResult version = queryOne(s.db, "PRAGMA user_version");
    RowResult objects = queryOne(s.db, "SELECT count(*) FROM sqlite_schema");
    for (const RowResult* r : {&version, &objects})
        if (r->rc != SQLITE_OK) return fail(sqliteFailure(s.db, r->rc, "reading the file"));
    // An empty or newly made file has no tables and zero in both header fields. A database with
    // tables but no application id is not fresh, and the next test sets it aside as foreign.
    bool fresh = objects.number == 0 && appId.number == 0 && version.number == 0;
    if (!fresh && appId.number != kApplicationId)
        return fail({OpenResult::Unreadable, "a SQLite database that is not a preference store"});
    if (!fresh && version.number != kSchemaVersion)
        return fail({OpenResult::Unreadable, "unknown store version " + std::to_string(version.number)});

    // Preparing compiles the query against the schema without running it, so a missing table or
    // column is found before the journal mode is changed.
    if (!fresh) {
        Statement probe;
        if (!probe.prepare(s.db, "SELECT key, kind, value FROM prefs")) {
            // A missing table or column is a plain error; anything else is the disk or damage.
            const int code = sqlite3_extended_errcode(s.db);
            // Only a plain SQLITE_ERROR speaks about the schema. A busy or I/O error says nothing
            // about it and must not get the file moved aside.
            if ((code & 0xff) != SQLITE_ERROR) return fail(sqliteFailure(s.db, code, "reading the schema"));
            return fail({OpenResult::Unreadable, std::string("wrong schema: ") + sqlite3_errmsg(s.db)});
        }
    }

    RowResult mode = queryOne(s.db, "PRAGMA journal_mode = WAL");
    if (mode.rc != SQLITE_OK) return fail(sqliteFailure(s.db, mode.rc, "choosing the journal"));
    if (mode.text != "wal") return fail({OpenResult::Failed, "cannot use write-ahead logging (mode " + mode.text + ")"});
    // The setting belongs to the connection and not to the file, so it is made at each open. In
    // WAL mode FULL syncs the journal at every commit; OFF leaves writing to the system, and a
    // power cut may then lose or damage data.
    RowResult sync = queryOne(s.db, s.synced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    if (sync.rc != SQLITE_OK) return fail(sqliteFailure(s.db, sync.rc, "setting durable commits"));
    if (fresh) {
        OpenOutcome created = createSchema(s.db);
        if (created.result != OpenResult::Ok) return fail(created);
    }

    OpenOutcome loaded = loadEntries(s);
    if (loaded.result != OpenResult::Ok) return fail(loaded);

    // This has to come after createSchema: the statements name the table and would not compile
    // without it. They are kept for every later save.
    bool prepared = s.begin.prepare(s.db, "BEGIN IMMEDIATE") && s.commit.prepare(s.db, "COMMIT") &&
                    s.rollback.prepare(s.db, "ROLLBACK") &&
                    s.upsert.prepare(s.db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)") &&
                    s.erase.prepare(s.db, "DELETE FROM prefs WHERE key = ?1") &&
                    s.eraseAll.prepare(s.db, "DELETE FROM prefs");
    if (!prepared) return fail(sqliteFailure(s.db, sqlite3_extended_errcode(s.db), "preparing statements"));
    // The file is now known to be a usable store, so closing may again fold the journal into it.
    sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    s.path = path;
    return {};
}

std::string timestamp() {
    DateTime t = Clock::now();
    char buf[32];
    // Fixed widths make the names sort by time, and there are no colons or slashes in them: seven
    // seconds past 9:05 ends in 090507.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

bool pathTaken(const std::string& p) {
    std::error_code ec;
    // Links are not followed, so even a dangling one counts as taken. A status that cannot be read
    // is not not_found either, so a doubtful name is treated as occupied.
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

std::string errnoText() { return std::error_code(errno, std::generic_category()).message(); }

// One step of a move-aside on the disk, through the fault hook. On failure `error` says why and
// errno is the system's reason (EPERM for an injected SQLITE_PERM, else 0 for an injected fault).
bool diskStep(const std::string& name, int (*op)(const char*, const char*), const std::string& from,
              const std::string& to, std::string& error) {
    if (int rc = askHook(PrefStore::FaultSite::MoveAside, name); rc != 0) {
        error = name + ": " + sqlite3_errstr(rc);
        // An injected SQLITE_PERM looks like a file system without hard links and leads moveAside
        // to the renaming fallback; other injected faults give 0, which linksUnsupported rejects.
        errno = rc == SQLITE_PERM ? EPERM : 0;
        return false;
    }
    if (op(from.c_str(), to.c_str()) != 0) {
        error = name + ": " + errnoText();
        return false;
    }
    return true;
}

// Rename silently replaces an existing file, so callers pick a free target name beforehand.
int renamePath(const char* from, const char* to) { return std::rename(from, to); }

// A file system without hard links.
bool linksUnsupported(int error) {
    return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS || error == EXDEV ||
           error == EMLINK;
}

int linkPath(const char* from, const char* to) { return ::link(from, to); }
// The second parameter is there only to fit the operation type of diskStep, which is given an
// empty string for it.
int unlinkPath(const char* from, const char*) { return ::unlink(from); }

// Without keptAs the store was not moved. With keptAs and no error the move is complete; with
// both, the copy is kept but something still lies at an old name, and open() then starts no fresh
// store.
struct MoveAside {
    std::optional<std::string> keptAs;  // the kept copy with its companions, whole
    std::string error;                  // what failed; with keptAs, what is left at the old names
};

// Without hard links: the file is renamed, then each companion. Cut short by an error, what was
// kept and what was left are both named; by a kill, the journal left behind is an orphan that the
// next start keeps aside and reports.
MoveAside renameAside(const std::string& path, const std::string& target, const std::vector<std::string>& suffixes) {
    MoveAside result;
    // The main file goes first: if that fails nothing has moved yet, and the caller gets no
    // keptAs.
    if (!diskStep("renaming " + path, renamePath, path, target, result.error)) return result;
    result.keptAs = target;
    for (const std::string& suffix : suffixes) {
        if (!diskStep("renaming " + path + suffix, renamePath, path + suffix, target + suffix, result.error)) {
            result.error += "; " + path + suffix + " is left where it was";
            return result;
        }
        *result.keptAs += (suffix == suffixes.front() ? " with " : ", ") + target + suffix;
    }
    return result;
}

// Moves the file and its SQLite companions aside as one: a journal left beside a fresh file would
// be replayed into it or deleted, and one kept apart from its file is lost to it. The kept names
// are made as second links first, and only then the old names go, the file before its journal,
// so a kill or an error at any step leaves the old names whole, or the new ones whole.
MoveAside moveAside(const std::string& path) {
    MoveAside result;
    std::string base = path + ".unreadable-" + timestamp();
    std::string target = base;
    // All companion names must be free along with the target, because SQLite finds a journal only
    // by the database name plus its suffix.
    const auto taken = [](const std::string& t) {
        if (pathTaken(t)) return true;
        for (const char* suffix : kCompanions)
            if (pathTaken(t + suffix)) return true;
        return false;
    };
    // Tries the plain name, then -2, -3 and so on up to -1000, and gives up if that is taken too.
    for (int n = 2; taken(target); ++n) {
        if (n > 1000) {
            result.error = "no free name beside " + path;
            return result;
        }
        target = base + "-" + std::to_string(n);
    }
    std::vector<std::string> suffixes;
    for (const char* suffix : kCompanions)
        if (pathTaken(path + suffix)) suffixes.emplace_back(suffix);

    // Holds the links made so far, so that a failure can take back exactly these. The companions
    // are linked before the main file: once the new main name exists, its journals are already
    // beside it.
    std::vector<std::string> made;
    bool linked = true;
    for (const std::string& suffix : suffixes) {
        linked = diskStep("linking " + target + suffix, linkPath, path + suffix, target + suffix, result.error);
        if (!linked) break;
        made.push_back(target + suffix);
    }
    if (linked) {
        linked = diskStep("linking " + target, linkPath, path, target, result.error);
        if (linked) made.push_back(target);
    }
    if (!linked) {
        // Saved at once, since the unlink calls below may overwrite errno.
        const int reason = errno;
        // Only second names were made: the store is whole where it was.
        for (const std::string& name : made)
            if (::unlink(name.c_str()) != 0) result.error += "; the extra name " + name + " was left";
        // Renaming starts only when every extra name is really gone; otherwise a leftover would
        // sit in the way of the target names.
        bool cleared = true;
        for (const std::string& name : made) cleared = cleared && !pathTaken(name);
        if (!linksUnsupported(reason) || !cleared) return result;
        return renameAside(path, target, suffixes);
    }
    // From here on the kept copy is complete under its new names, and a failure below only
    // concerns what is left under the old ones.
    result.keptAs = target;
    for (const std::string& suffix : suffixes) *result.keptAs += (suffix == suffixes.front() ? " with " : ", ") + target + suffix;
    if (!diskStep("removing " + path, unlinkPath, path, "", result.error)) {
        // The old main name is still there, so its journals are left beside it as well.
        result.error += "; it is also still at " + path;
        return result;
    }
    for (const std::string& suffix : suffixes)
        if (!diskStep("removing " + path + suffix, unlinkPath, path + suffix, "", result.error)) {
            result.error += "; " + path + suffix + " is left as a second name of " + target + suffix;
            return result;
        }
    return result;
}

// A journal at the store's path without its file, left by a move-aside cut short or by hand: a
// fresh store would replay it or delete it. It is kept under a name of its own.
bool keepOrphanJournals(const std::string& path) {
    // With a file present the journals belong to it, and SQLite needs them where they are.
    if (pathTaken(path)) return true;
    // The -shm file is left out: it is only an index into the WAL, which SQLite rebuilds, and
    // holds no entries of its own.
    for (const char* suffix : {"-wal", "-journal"}) {
        const std::string journal = path + suffix;
        if (!pathTaken(journal)) continue;
        std::string base = path + ".orphan-" + timestamp();
        std::string target = base + suffix;
        // The number goes before the suffix, giving names such as .orphan-090507-2-wal after the
        // date part, so the ending still tells which kind of journal it is.
        for (int n = 2; pathTaken(target); ++n) target = base + "-" + std::to_string(n) + suffix;
        std::string error;
        if (!diskStep("renaming " + journal, [](const char* a, const char* b) { return std::rename(a, b); }, journal,
                      target, error)) {
            Log::report(Log::Level::Error, kTopic,
                        "the journal " + journal + " has no store beside it and cannot be kept aside (" + error +
                            "); it is left untouched and preferences are not saved");
            return false;
        }
        Log::report(Log::Level::Warning, kTopic,
                    "the journal " + journal + " had no store beside it; it was kept as " + target);
    }
    return true;
}

// Empty when nothing is at `path` or a regular file is; else what is there. A link is refused even
// to a regular file: the journal would be made beside the link, apart from the file it belongs to.
std::string notARegularFile(const std::string& path) {
    // The status is that of the path itself and not of a link's target. The error code matters
    // only in the default branch, as a missing path has its own type.
    std::error_code ec;
    switch (std::filesystem::symlink_status(path, ec).type()) {
        case std::filesystem::file_type::not_found:
        case std::filesystem::file_type::regular: return "";
        case std::filesystem::file_type::symlink: return "a link";
        case std::filesystem::file_type::directory: return "a folder";
        case std::filesystem::file_type::fifo: return "a FIFO";
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block: return "a device";
        case std::filesystem::file_type::socket: return "a socket";
        default: return ec ? "unreadable (" + ec.message() + ")" : "not a regular file";
    }
}

// The logger may be switched off; a lost or unusable store must still be seen.
void shout(Log::Level level, const std::string& message) { Log::report(level, kTopic, message); }

// Runs the upsert when there is a value and the erase when there is none; the erase has only the
// key parameter. The statement must fit that choice.
bool bindAndStep(sqlite3_stmt* st, const std::string& key, const std::optional<Value>& value) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    // SQLITE_STATIC means SQLite does not copy the text. That works because key and value outlive
    // the step below, and old bindings are cleared before the next one.
    int rc = sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK && value) {
        // The variant index plus one is the stored kind: an int at index 0 is written as 1, a
        // string at index 2 as 3. Reordering the alternatives of Value would change the file
        // format.
        rc = sqlite3_bind_int(st, 2, static_cast<int>(value->index()) + 1);
        if (rc == SQLITE_OK) {
            if (const int* i = std::get_if<int>(&*value))
                rc = sqlite3_bind_int(st, 3, *i);
            else if (const float* f = std::get_if<float>(&*value))
                rc = sqlite3_bind_double(st, 3, *f);
            else {
                const std::string& text = std::get<std::string>(*value);
                rc = sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

// For statements that return no rows. The reset lets the statement run again and ends its hold on
// the transaction.
bool stepOnce(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

// The clear comes before the staged entries, so values set after deleteAll() survive it. Both maps
// stay as they were until the commit has succeeded; after a failure the next save simply tries
// everything again.
bool commitStaged(State& s) {
    bool ok = stepOnce(s.begin.get());
    if (ok && s.clearStaged) ok = stepOnce(s.eraseAll.get());
    for (auto it = s.staged.begin(); ok && it != s.staged.end(); ++it)
        ok = bindAndStep(it->second ? s.upsert.get() : s.erase.get(), it->first, it->second);
    // Read the message before a rollback replaces it.
    std::string message = ok ? "" : sqlite3_errmsg(s.db);
    if (ok) ok = stepOnce(s.commit.get());
    if (!ok) {
        // Still empty when the commit itself was the step that failed.
        if (message.empty()) message = sqlite3_errmsg(s.db);
        // Autocommit is on when BEGIN never succeeded or SQLite has already rolled back, and then
        // there is nothing to undo.
        if (!sqlite3_get_autocommit(s.db)) stepOnce(s.rollback.get());
        // Reported at once, whatever the debug log says: the player's progress is not on disk.
        Log::report(Log::Level::Error, kTopic,
                    "save to " + s.path + " failed, changes kept for the next save: " + message);
        return false;
    }
    // Repeats in memory what the transaction did on disk, in the same order: clear, then each
    // staged change.
    if (s.clearStaged) s.committed.clear();
    for (auto& [key, value] : s.staged) {
        if (value)
            s.committed.insert_or_assign(key, std::move(*value));
        else
            s.committed.erase(key);
    }
    s.staged.clear();
    s.clearStaged = false;
    return true;
}

}  // namespace

// Batches may nest; saves asked for while any is alive are put off until the last one ends.
PrefStore::Batch::Batch() { ++state().batchDepth; }

PrefStore::Batch::~Batch() {
    State& s = state();
    // Only the outermost batch writes, and only if a save was asked for: three saves inside two
    // nested batches become one transaction. The result of that save is not returned to anyone,
    // but a failure is logged.
    if (--s.batchDepth == 0 && s.saveRequested) {
        s.saveRequested = false;
        save();
    }
}

// True also when an unreadable file was moved aside and a fresh store took its place. After false
// no store is open: setters and getters still work in memory, but save() fails. Opening over an
// open store closes it first, which drops its unsaved changes; changes staged while no store was
// open are kept and go out with the next save.
bool PrefStore::open(const std::string& filePath, Durability durability) {
    State& s = state();
    if (s.db) close();
    s.synced = durability == Durability::Synced;

    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(filePath).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // With a bare file name there is no folder to make and the code stays clear; a folder that
    // already exists is no error either.
    if (ec) {
        shout(Log::Level::Error, "cannot create the folder of the preference store " + filePath + ": " + ec.message());
        return false;
    }

    // Checked before SQLite sees the path, so nothing is created beside what is there.
    for (const std::string& p : {filePath, filePath + kCompanions[0], filePath + kCompanions[1], filePath + kCompanions[2]}) {
        // The companions are checked along with the file, since SQLite would open whatever lies at
        // their names.
        if (std::string what = notARegularFile(p); !what.empty()) {
            shout(Log::Level::Error, "the preference store " + filePath + " cannot be used: " + p + " is " + what +
                                         ", not a regular file; it is left untouched and preferences are not saved");
            return false;
        }
    }

    if (!keepOrphanJournals(filePath)) return false;

    OpenOutcome outcome = openDatabase(s, filePath);
    if (outcome.result == OpenResult::Unreadable) {
        MoveAside moved = moveAside(filePath);
        if (!moved.keptAs) {
            shout(Log::Level::Error, "the preference store " + filePath + " cannot be read (" + outcome.reason +
                                         ") and cannot be moved aside (" + moved.error +
                                         "); it is left untouched and preferences are not saved");
            return false;
        }
        // Something is still at the old names, so a fresh store there could pick up a journal that
        // is not its own.
        if (!moved.error.empty()) {
            shout(Log::Level::Error, "the preference store " + filePath + " cannot be read (" + outcome.reason +
                                         "); it was kept as " + *moved.keptAs + ", but " +
                                         moved.error + "; preferences are not saved");
            return false;
        }
        shout(Log::Level::Warning, "the preference store " + filePath + " cannot be read (" + outcome.reason +
                                       "); it was kept as " + *moved.keptAs + " and a fresh store was started");
        // Tried once more only. If the new file is unreadable as well, the test below reports it
        // and nothing else is moved.
        outcome = openDatabase(s, filePath);
    }
    if (outcome.result != OpenResult::Ok) {
        shout(Log::Level::Error, "cannot open the preference store " + filePath + ": " + outcome.reason +
                                     "; preferences are not saved");
        return false;
    }
    return true;
}

// Drops staged changes without writing them; call save() first to keep them. batchDepth is left
// alone because live Batch objects will still count it down.
void PrefStore::close() {
    State& s = state();
    s.closeDatabase();
    s.path.clear();
    s.committed.clear();
    s.staged.clear();
    s.clearStaged = false;
    s.saveRequested = false;
}

// Kinds are not converted: a key stored as a float or string gives the default here, just like a
// missing key. The other getters do the same for their own kind.
int PrefStore::getInt(const std::string& key, int defaultValue) {
    const Value* v = find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

float PrefStore::getFloat(const std::string& key, float defaultValue) {
    const Value* v = find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string PrefStore::getString(const std::string& key, const std::string& defaultValue) {
    const Value* v = find(key);
    const std::string* t = v ? std::get_if<std::string>(v) : nullptr;
    return t ? *t : defaultValue;
}

// Changes memory only, until save(). The last call for a key wins and may also change its kind.
void PrefStore::setInt(const std::string& key, int value) { state().staged.insert_or_assign(key, Value(value)); }

void PrefStore::setFloat(const std::string& key, float value) { state().staged.insert_or_assign(key, Value(value)); }

void PrefStore::setString(const std::string& key, const std::string& value) {
    state().staged.insert_or_assign(key, Value(value));
}

bool PrefStore::hasKey(const std::string& key) { return find(key) != nullptr; }

// Stages a deletion even for a key that does not exist, so hasUnsavedChanges() is true afterwards.
void PrefStore::deleteKey(const std::string& key) { state().staged.insert_or_assign(key, std::nullopt); }

void PrefStore::deleteAll() {
    State& s = state();
    // Changes staged so far are older than the clear and go with it; those staged later are
    // written after it.
    s.staged.clear();
    s.clearStaged = true;
}

bool PrefStore::hasUnsavedChanges() {
    const State& s = state();
    return !s.staged.empty() || s.clearStaged;
}

// An empty hook turns fault injection off again.
void PrefStore::setFaultHook(FaultHook hook) { faultHook() = std::move(hook); }

// Inside a batch, true means only that the save was noted, not that anything reached the disk.
// Otherwise true means the file holds all changes.
bool PrefStore::save() {
    State& s = state();
    if (s.batchDepth > 0) {
        s.saveRequested = true;
        return true;
    }
    if (!s.db) {
        Log::error(kTopic, "save asked while no store is open; changes stay in memory");
        return false;
    }
    // Nothing is staged, so no transaction is started and the file is not touched.
    if (s.staged.empty() && !s.clearStaged) return true;
    return commitStaged(s);
}

}  // namespace engine
