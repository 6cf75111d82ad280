/*
 * Stores preferences in one SQLite table that is read whole on opening and only written to after
 * that. Open hands over to Connect, which goes through the ways of access until one of them can
 * read the table. Check turns result codes into exceptions, and their type steers the flow: a
 * plain StorageError moves Connect on to the next way, while a DamagedFile leaves the loop, has
 * the file moved away and starts Connect again on the free path. Write sends a batch of keys
 * through WriteKey inside one transaction.
 */
#include "engine/storage/PreferencesFile.h"

#include <filesystem>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int BUSY_TIMEOUT_MSEC = 250;

// Derives from StorageError, so its handler must stand before the general one, as in Connect.
class DamagedFile : public StorageError {
public:
    using StorageError::StorageError;
};

// Passes OK, ROW and DONE back, so that a loop can step and test in one expression.
int Check(int result) {
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
        throw DamagedFile(sqlite3_errstr(result));
    }
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw StorageError(sqlite3_errstr(result));
    }
    return result;
}

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

// SQLITE_STATIC makes SQLite keep the pointer without a copy, so the string must outlive the step.
// WriteKey binds references to its key and to the map's entry, which do.
int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, double number) {
    return sqlite3_bind_double(statement, index, number);
}

// The text is fetched before its length, because fetching may convert the value and the length
// must count the converted bytes. A NULL column gives an empty string.
std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    const auto length = static_cast<std::size_t>(sqlite3_column_bytes(row, column));
    return text != nullptr ? std::string(text, length) : std::string();
}

Preferences::Value ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(row, column);
        default:
            return ColumnText(row, column);
    }
}

/// Every byte is escaped, so that nothing in the path reads as an option.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char byte : path) {
        // The byte is unsigned, so 0xC3 from a UTF-8 name becomes %C3 and not a negative number.
        uri += fmt::format("%{:02X}", byte);
    }
    return uri;
}

/// Moves the database and its journal to a name that is not taken, and returns that name.
std::string SetAside(const std::string& path) {
    try {
        std::string target = path + ".damaged";
        // With "a.db.damaged" taken, the next names tried are "a.db.damaged2" and "a.db.damaged3".
        for (int number = 2; std::filesystem::exists(target); ++number) {
            target = fmt::format("{}.damaged{}", path, number);
        }

        for (const char* suffix : {"", "-wal", "-shm"}) {
            if (std::filesystem::exists(path + suffix)) {
                std::filesystem::rename(path + suffix, target + suffix);
            }
        }
        return target;
    } catch (const std::filesystem::filesystem_error& error) {
        // Translated, so that callers of Open have a single exception type to handle.
        throw StorageError("it is damaged and cannot be moved: " + error.code().message());
    }
}

} // namespace

PreferencesFile::PreferencesFile(const std::string& path, Access access)
    : _database(nullptr, sqlite3_close) {
    const bool isFrozen = access == Access::Frozen;
    // With immutable=1 SQLite takes no locks and needs no journal files beside the database.
    const std::string uri = FileUri(path) + (isFrozen ? "?immutable=1" : "");
    const int mode = isFrozen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &database, mode | SQLITE_OPEN_URI, nullptr);
    // A failed open can still hand back a connection that must be closed, so it is owned before
    // the result is checked.
    _database.reset(database);
    Check(result);
    sqlite3_busy_timeout(database, BUSY_TIMEOUT_MSEC);

    if (access == Access::Exclusive) {
        // Has to run before the first access in WAL mode; only then does SQLite keep the WAL index
        // in memory and not in a -shm file.
        Execute("PRAGMA locking_mode=EXCLUSIVE");
    }
    if (!isFrozen) {
        Execute(
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
            "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    }
}

std::unique_ptr<PreferencesFile> PreferencesFile::Open(const std::string& path,
                                                       Preferences::Values& values) {
    try {
        return Connect(path, values);
    } catch (const DamagedFile& damage) {
        // Unwinding has closed the connection by now, so the files can be moved. If the second
        // Connect fails too, its exception goes to the caller.
        const std::string keptAs = SetAside(path);
        LogError("Cannot read {} ({}); it is kept as {}", path, damage.what(), keptAs);
        return Connect(path, values);
    }
}

std::unique_ptr<PreferencesFile> PreferencesFile::Connect(const std::string& path,
                                                          Preferences::Values& values) {
    std::string firstProblem;
    for (const Access access : {Access::Shared, Access::Exclusive, Access::Frozen}) {
        try {
            auto file = std::make_unique<PreferencesFile>(path, access);
            // Assigned only after a complete read, so a failed attempt leaves the caller's map as
            // it was.
            values = file->ReadAll();
            return file;
        } catch (const DamagedFile&) {
            // Another way of access would not mend a damaged file.
            throw;
        } catch (const StorageError& error) {
            if (access == Access::Shared) {
                firstProblem = error.what();
            }
        }
    }
    throw StorageError(firstProblem);
}

Preferences::Values PreferencesFile::ReadAll() {
    Preferences::Values values;
    const Statement rows = Prepare(_database.get(), "SELECT key, value FROM preferences");
    // An error halfway throws instead of ending the loop, so a partly read map is never returned.
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        values[ColumnText(rows.get(), 0)] = ColumnValue(rows.get(), 1);
    }
    return values;
}

void PreferencesFile::Write(const std::set<std::string>& keys, const Preferences::Values& values) {
    try {
        // Takes the write lock at the start, so a busy database fails here, before any key is
        // written.
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            WriteKey(key, values);
        }
        Execute("COMMIT");
    } catch (const StorageError&) {
        // Skips Check because a rollback fails when BEGIN itself did, and the first error is the
        // one to pass on.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferencesFile::WriteKey(const std::string& key, const Preferences::Values& values) {
    const auto entry = values.find(key);
    const bool isKept = entry != values.end();
    const Statement statement =
        Prepare(_database.get(), isKept ? "INSERT OR REPLACE INTO preferences VALUES(?, ?)"
                                        : "DELETE FROM preferences WHERE key = ?");

    Check(Bind(statement.get(), 1, key));
    if (isKept) {
        // std::visit picks the Bind overload for the type held.
        const auto bindValue = [&](const auto& value) { return Bind(statement.get(), 2, value); };
        Check(std::visit(bindValue, entry->second));
    }
    Check(sqlite3_step(statement.get()));
}

void PreferencesFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

} // namespace engine
