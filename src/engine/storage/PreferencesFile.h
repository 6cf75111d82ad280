#pragma once

#include <stdexcept>

#include "engine/storage/Preferences.h"

struct sqlite3;

namespace engine {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The SQLite database behind Preferences. Every failure is a StorageError.
class PreferencesFile {
public:
    /// Opens or creates the file and reads all of it into `values`.
    [[nodiscard]] static std::unique_ptr<PreferencesFile> Open(const std::string& path,
                                                               Preferences::Values& values);

    /// In one transaction, stores those of `keys` that have a value and deletes the others.
    void Write(const std::set<std::string>& keys, const Preferences::Values& values);

    /// Ways to connect, from the best to the last resort.
    enum class Access {
        Shared,
        Exclusive, ///< Needs no shared-memory file, which a full disk has no room for.
        Frozen,    ///< Reads a file that nothing can be written to or beside.
    };

    PreferencesFile(const std::string& path, Access access);

private:
    [[nodiscard]] static std::unique_ptr<PreferencesFile> Connect(const std::string& path,
                                                                  Preferences::Values& values);
    [[nodiscard]] Preferences::Values ReadAll();
    void WriteKey(const std::string& key, const Preferences::Values& values);
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

} // namespace engine
