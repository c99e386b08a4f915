/*
 * Keeps the entries of the stores in one SQLite table and turns SQLite's results into errors for
 * damage, for lack of space and for other failures. Connections open through a layer over the
 * system's file functions, which can make the disk look full. Opening for writing sets up the log
 * and the table, while `ReadUnwritable` reads the entries without setting up either. The file's
 * identity, size and time are noted after opening, `Write` and `Compact`, and the next write or
 * compaction refuses to start where they differ.
 */
#include "engine/io/StoreDatabase.h"

#include "engine/io/Disk.h"
#include "engine/io/Files.h"
#include "engine/io/StoreCommits.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace Korvalen::Engine {
namespace {

// How long a statement waits for another connection's lock before it fails with SQLITE_BUSY, which
// `Check` throws as IoError.
constexpr int BusyTimeoutMilliseconds = 200;

/// The system's file layer, through which the database's files fail as on a full disk while `Disk::IsFull`: writes
/// find no space, no file can be made, and the log's index in shared memory cannot grow.
namespace DiskLayer {

// SQLite hands the block over as a `sqlite3_file*`, so `Base` must stay first for the casts to
// `File` to hold.
struct File {
    sqlite3_file Base;
    /// The system's own file, which follows in the same block.
    sqlite3_file* Real;
    int MappedRegions;
};

sqlite3_vfs* System() {
    static sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
    return system;
}

sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->Real;
}

const sqlite3_io_methods& Of(sqlite3_file* file) {
    return *RealOf(file)->pMethods;
}

int Close(sqlite3_file* file) {
    return Of(file).xClose(RealOf(file));
}

int Read(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
    return Of(file).xRead(RealOf(file), bytes, count, offset);
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    // Refused before the system's file sees a byte.
    if (Disk::IsFull()) return SQLITE_FULL;
    return Of(file).xWrite(RealOf(file), bytes, count, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Of(file).xTruncate(RealOf(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    return Of(file).xSync(RealOf(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Of(file).xFileSize(RealOf(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return Of(file).xLock(RealOf(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Of(file).xUnlock(RealOf(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* isReserved) {
    return Of(file).xCheckReservedLock(RealOf(file), isReserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Of(file).xFileControl(RealOf(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Of(file).xSectorSize(RealOf(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Of(file).xDeviceCharacteristics(RealOf(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    File& shim = *reinterpret_cast<File*>(file);
    // A region already mapped takes no new room, and a call without `extend` makes none. With two
    // regions mapped, 0 and 1 still pass on a full disk and 2 is refused.
    if (Disk::IsFull() && extend && region >= shim.MappedRegions) return SQLITE_IOERR_SHMSIZE;
    const int result = Of(file).xShmMap(RealOf(file), region, size, extend, memory);
    // Without `extend`, a region that does not exist yet gives SQLITE_OK and a null pointer, which
    // must not count as mapped.
    if (result == SQLITE_OK && *memory) shim.MappedRegions = std::max(shim.MappedRegions, region + 1);
    return result;
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Of(file).xShmLock(RealOf(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    Of(file).xShmBarrier(RealOf(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    reinterpret_cast<File*>(file)->MappedRegions = 0;
    return Of(file).xShmUnmap(RealOf(file), deleteFlag);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int count, void** memory) {
    return Of(file).xFetch(RealOf(file), offset, count, memory);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
    return Of(file).xUnfetch(RealOf(file), offset, memory);
}

// Version 3 covers the shared memory that the write-ahead log needs and the fetch methods. Each
// entry forwards to the system's file, which is why `Open` turns away one whose own table is
// older.
const sqlite3_io_methods Methods = {
    .iVersion = 3,
    .xClose = &Close,
    .xRead = &Read,
    .xWrite = &Write,
    .xTruncate = &Truncate,
    .xSync = &Sync,
    .xFileSize = &FileSize,
    .xLock = &Lock,
    .xUnlock = &Unlock,
    .xCheckReservedLock = &CheckReservedLock,
    .xFileControl = &FileControl,
    .xSectorSize = &SectorSize,
    .xDeviceCharacteristics = &DeviceCharacteristics,
    .xShmMap = &ShmMap,
    .xShmLock = &ShmLock,
    .xShmBarrier = &ShmBarrier,
    .xShmUnmap = &ShmUnmap,
    .xFetch = &Fetch,
    .xUnfetch = &Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File& shim = *reinterpret_cast<File*>(file);
    // SQLite calls `xClose` whenever this is set, even after a failed open, so it stays null until
    // the system's file has methods to forward to.
    shim.Base.pMethods = nullptr;
    // There is room behind `File` because `Name` asks for both sizes together in `szOsFile`.
    shim.Real = reinterpret_cast<sqlite3_file*>(&shim + 1);
    shim.MappedRegions = 0;
    // A file that exists still opens, since nothing is made, so reads go on with a full disk. A
    // temporary file may have no name and is left to the system.
    if (Disk::IsFull() && (flags & SQLITE_OPEN_CREATE) && name && !Files::Exists(name)) return SQLITE_CANTOPEN;
    const int result = System()->xOpen(System(), name, shim.Real, flags, outFlags);
    // The system's file has no methods where it failed to open, and is then not closed.
    if (shim.Real->pMethods) {
        if (shim.Real->pMethods->iVersion < 3) {
            shim.Real->pMethods->xClose(shim.Real);
            return SQLITE_CANTOPEN;
        }
        shim.Base.pMethods = &Methods;
    }
    return result;
}

// Registers the layer on first use, once even if threads race. It is a copy of the system's layer
// with its own way of opening, and is static because SQLite keeps the pointer. The 0 leaves the
// system's layer as the default.
const char* Name() {
    static const char* const name = [] {
        static sqlite3_vfs layer;
        std::memcpy(&layer, System(), sizeof layer);
        layer.szOsFile = static_cast<int>(sizeof(File)) + System()->szOsFile;
        layer.zName = "brisklane-disk";
        layer.pNext = nullptr;
        layer.xOpen = &Open;
        sqlite3_vfs_register(&layer, 0);
        return layer.zName;
    }();
    return name;
}

} // namespace DiskLayer

// A row and the end of the rows are successes of a step. The comparisons rely on primary result
// codes, which SQLite returns unless a connection turns extended ones on.
void Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedDatabaseError(sqlite3_errstr(result));
    throw IoError(sqlite3_errstr(result));
}

// Owns one prepared statement. A failed preparation leaves the handle null, so a throwing
// constructor leaks nothing.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &_handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Placeholders count from 1. SQLITE_STATIC makes SQLite keep the pointers instead of copying,
    // so the texts must live through the step. The reset is what lets the next call bind new ones.
    void Run(std::initializer_list<std::string_view> parameters) {
        int index = 0;
        for (std::string_view text : parameters)
            Check(sqlite3_bind_text64(_handle, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
        NextRow();
        sqlite3_reset(_handle);
    }

    bool NextRow() {
        const int result = sqlite3_step(_handle);
        Check(result);
        return result == SQLITE_ROW;
    }

    // Copies the bytes, since the pointer holds only until the next step. The length comes from
    // SQLite, so a text with a zero byte in it stays whole. NULL and an empty text both come back
    // as an empty string.
    std::string Column(int index) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_handle, index));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_handle, index)) : std::string();
    }

private:
    sqlite3_stmt* _handle = nullptr;
};

/// Percent-escapes what a file name's URI may not hold as it is.
std::string UriOf(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char letter : std::filesystem::absolute(file).string()) {
        // Left as they are, `?` would start the parameters and `#` would end the name: `my save#1`
        // becomes `my%20save%231`. The cast keeps bytes from 0x80 up out of the last test where
        // `char` is signed.
        if (letter == '%' || letter == '?' || letter == '#' || static_cast<unsigned char>(letter) < 0x21)
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        else
            uri += letter;
    }
    return uri;
}

} // namespace

StoreDatabase::StoreDatabase(const std::filesystem::path& file)
    : StoreDatabase(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    // With a write-ahead log a commit survives a kill without the frame waiting for the disk.
    CheckOpening(sqlite3_exec(
        _connection.get(),
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS entries (store TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (store, key))"
        " WITHOUT ROWID",
        nullptr, nullptr, nullptr));
    // Set only by this constructor, once the setup has succeeded. The connections of
    // `ReadUnwritable` leave it empty, which turns the check and the note of the file off.
    _file = file;
    NoteLeft();
}

StoreDatabase::StoreDatabase(const std::string& name, int flags) : _connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &connection, flags, DiskLayer::Name());
    // SQLite can give a handle even where opening fails, and it must be closed, so it is owned
    // before the result is checked. `CheckOpening` also reads the system's error from it.
    _connection.reset(connection);
    CheckOpening(result);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
}

// Damage is told apart first, so that a full disk does not hide it. Lack of space can come under
// another result, such as SQLITE_CANTOPEN with ENOSPC behind it, or from the layer above, whose
// refusal sets no system error.
void StoreDatabase::CheckOpening(int result) const {
    if (result == SQLITE_OK || result == SQLITE_CORRUPT || result == SQLITE_NOTADB) return Check(result);
    const int system = _connection ? sqlite3_system_errno(_connection.get()) : 0;
    if (result == SQLITE_FULL || system == ENOSPC || system == EDQUOT || Disk::IsFull())
        throw NoSpaceError(sqlite3_errstr(result));
    Check(result);
}

StoreDatabase::Stores StoreDatabase::ReadUnwritable(const std::filesystem::path& file) {
    if (!Files::Exists(file)) return {};
    try {
        // Set before the first read, this keeps the log's index in memory, where the shared file cannot grow.
        StoreDatabase database(file.string(), SQLITE_OPEN_READWRITE);
        database.Execute("PRAGMA locking_mode = EXCLUSIVE");
        return database.ReadAll();
    } catch (const DamagedDatabaseError&) {
        // Damage is not a matter of access, so the second way of reading is not tried for it.
        throw;
    } catch (const IoError&) {
        // Without a log, the file alone holds every commit, and is read as it stands where even the log cannot be
        // made.
        std::filesystem::path log = file;
        log += "-wal";
        if (Files::Exists(log)) throw;
    }
    // `immutable` makes SQLite take no locks and look for no log. It can only be given as a URI
    // parameter, hence the escaped name.
    StoreDatabase database(UriOf(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return database.ReadAll();
}

StoreDatabase::Stores StoreDatabase::ReadAll() {
    Statement check(_connection.get(), "PRAGMA quick_check(1)");
    // A sound database answers with the single row `ok`. Otherwise the row describes the first
    // problem found, and becomes the error's message.
    if (check.NextRow() && check.Column(0) != "ok") throw DamagedDatabaseError(check.Column(0));

    // A file that was made but never written, as on a disk that filled as it was made, holds no table yet.
    Statement table(_connection.get(), "SELECT 1 FROM sqlite_master WHERE name = 'entries'");
    if (!table.NextRow()) return {};

    // An error among the rows throws, so a caller gets all of the stores or none, never a part
    // that looks whole.
    Stores stores;
    Statement rows(_connection.get(), "SELECT store, key, value FROM entries");
    while (rows.NextRow()) stores[rows.Column(0)][rows.Column(1)] = rows.Column(2);
    return stores;
}

// Brings each of `keys` to its state in `stores`, in one transaction. A key missing from its store
// is deleted, so a removal must be listed too: with `a` holding only `x`, the keys `a/x` and `a/y`
// write `x` and delete `y`. The store itself must be present even when emptied, as `at` throws
// otherwise.
void StoreDatabase::Write(const Stores& stores, const Keys& keys) {
    CheckLeftAsItWas();
    // Notes the file on every way out, after the commit or the rollback, because a commit can move
    // the log into the file and change its size and time. It stands after the check, so that a
    // refused write does not take the foreign file as its own.
    struct NotesLeft {
        StoreDatabase& Database;
        ~NotesLeft() { Database.NoteLeft(); }
    } notesLeft{*this};
    // Takes the write lock at once, so another writer is met here and not halfway through the
    // rows.
    Execute("BEGIN IMMEDIATE");
    try {
        Statement put(_connection.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?, ?)");
        Statement remove(_connection.get(), "DELETE FROM entries WHERE store = ? AND key = ?");
        for (const auto& [store, key] : keys) {
            const KeyValueStore::Entries& entries = stores.at(store);
            if (const auto entry = entries.find(key); entry != entries.end())
                put.Run({store, key, entry->second});
            else
                remove.Run({store, key});
        }
        StoreCommits::BeforeCommit();
        Execute("COMMIT");
    } catch (const IoError&) {
        // The result is ignored: after some errors, such as a full disk, SQLite may have rolled
        // back already, and this then fails. The first error is the one to pass on.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreDatabase::Compact() {
    CheckLeftAsItWas();
    // With a write-ahead log, the rebuilt pages go to the log first. The checkpoint carries them
    // into the file and truncates the log, so it has to come second.
    Execute("VACUUM; PRAGMA wal_checkpoint(TRUNCATE)");
    NoteLeft();
}

std::optional<StoreDatabase::Left> StoreDatabase::LeftAt(const std::filesystem::path& file) {
    struct stat status{};
    // `lstat` does not follow links, so a link gives none, as a folder or a missing file does.
    if (lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // Device and node reveal another file under the same name; size and time reveal one changed in
    // place. Seconds are widened before multiplying: 2 s and 5 ns give 2,000,000,005.
    return Left{.Device = status.st_dev,
                .Node = status.st_ino,
                .Size = status.st_size,
                .ChangedNanoseconds = int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

void StoreDatabase::CheckLeftAsItWas() const {
    if (_file.empty()) return;
    const std::optional<Left> now = LeftAt(_file);
    if (!now) throw DamagedDatabaseError("something else stands in the file's place");
    // An empty note differs from any file, so this also throws where the last note found none.
    if (now != _left) throw DamagedDatabaseError("the file was changed by something other than the game");
}

void StoreDatabase::NoteLeft() {
    if (!_file.empty()) _left = LeftAt(_file);
}

// Runs the statements of `sql` in order and stops at the first that fails. Rows they return are
// dropped.
void StoreDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

} // namespace Korvalen::Engine
