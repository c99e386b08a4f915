#pragma once

#include "engine/core/Error.h"
#include "engine/io/KeyValueStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>

struct sqlite3;

namespace Korvalen::Engine {

/// The file is not a database, or is one no longer.
struct DamagedDatabaseError : IoError {
    using IoError::IoError;
};

/// The disk has no room for what the database must write, as opposed to a file that cannot be used at all.
struct NoSpaceError : IoError {
    using IoError::IoError;
};

/// The SQLite file behind all key-value stores. What fails throws IoError.
class StoreDatabase {
public:
    using Stores = std::map<std::string, KeyValueStore::Entries, std::less<>>;
    /// Pairs of store name and key.
    using Keys = std::set<std::pair<std::string, std::string>>;

    /// Opens the file for reading and writing, and makes it where there is none. Throws NoSpaceError where the disk is
    /// full, and IoError where the file or one beside it cannot be used for another reason.
    explicit StoreDatabase(const std::filesystem::path& file);

    /// Reads a database that cannot be written, as on a full disk, and changes nothing: its log's index is kept in
    /// memory, and where no log lies beside the file, the file alone is read. An absent file reads as empty.
    static Stores ReadUnwritable(const std::filesystem::path& file);

    Stores ReadAll();
    /// Makes the file agree with `stores` on these keys, for all of them or for none.
    void Write(const Stores& stores, const Keys& keys);
    /// Rebuilds the file without the space that deleted rows leave, and empties the log into it.
    void Compact();

private:
    StoreDatabase(const std::string& name, int flags);

    /// The file as the last act of this connection left it: which file stands at its name, its size and the time of its
    /// last change; none for a name that no file of its own stands at.
    struct Left {
        uint64_t Device = 0;
        uint64_t Node = 0;
        int64_t Size = 0;
        int64_t ChangedNanoseconds = 0;
        bool operator==(const Left&) const = default;
    };
    static std::optional<Left> LeftAt(const std::filesystem::path& file);
    /// Throws DamagedDatabaseError where the file at its name is not as this connection left it: another program
    /// emptied, cut, wrote over, moved or replaced it while the game ran, and what this connection writes on would not
    /// reach the save.
    void CheckLeftAsItWas() const;
    void NoteLeft();

    void Execute(const char* sql);
    /// Throws for a failure to open or prepare the file, telling a full disk from the rest.
    void CheckOpening(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    /// Empty for a database read as it stands, which is never written.
    std::filesystem::path _file;
    std::optional<Left> _left;
};

} // namespace Korvalen::Engine
