/*
 * Finds and creates the folder for the run's files and opens the preferences inside it.
 */
#include "engine/storage/DataFolder.h"

#include <filesystem>

#include <SDL_filesystem.h>

#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"

namespace engine {

std::string DataFolder::DefaultPath(const std::string& program) {
    // SDL allocates the string, so SDL_free must release it.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", program.c_str()),
                                                      SDL_free);
    // Without a folder from SDL, "game" becomes the relative path "game-data".
    return path != nullptr ? path.get() : program + "-data";
}

void DataFolder::Open(std::string path) {
    // A folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        LogError("Cannot create {}, progress will not be saved: {}", path, error.message());
        return;
    }

    _path = std::move(path);
    // File has a value here because `_path` was set just before.
    PerRun<Preferences>().Open(*File("preferences.db"));
}

std::optional<std::string> DataFolder::File(std::string_view name) const {
    if (!_path) {
        return std::nullopt;
    }
    return (std::filesystem::path(*_path) / name).string();
}

} // namespace engine
