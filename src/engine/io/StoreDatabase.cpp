#include "engine/io/StoreDatabase.h"

#include "engine/io/StoreCommits.h"

#include <sqlite3.h>

namespace Korvalen::Engine {
namespace {

constexpr int BusyTimeoutMilliseconds = 200;

void Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedDatabaseError(sqlite3_errstr(result));
    throw IoError(sqlite3_errstr(result));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &_handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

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

    std::string Column(int index) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_handle, index));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_handle, index)) : std::string();
    }

private:
    sqlite3_stmt* _handle = nullptr;
};

} // namespace

StoreDatabase::StoreDatabase(const std::filesystem::path& file) : _connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);

    // With a write-ahead log a commit survives a kill without the frame waiting for the disk.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS entries (store TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (store, key))"
            " WITHOUT ROWID");
}

StoreDatabase::Stores StoreDatabase::ReadAll() {
    Statement check(_connection.get(), "PRAGMA quick_check(1)");
    if (check.NextRow() && check.Column(0) != "ok") throw DamagedDatabaseError(check.Column(0));

    Stores stores;
    Statement rows(_connection.get(), "SELECT store, key, value FROM entries");
    while (rows.NextRow()) stores[rows.Column(0)][rows.Column(1)] = rows.Column(2);
    return stores;
}

void StoreDatabase::Write(const Stores& stores, const Keys& keys) {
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
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

} // namespace Korvalen::Engine
