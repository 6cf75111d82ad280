/*
 * Finds the assets folder and reads files from it. The shipped folder is worked out once, on the
 * first AssetPath call, while the environment variable is looked up on every call and takes
 * precedence.
 */
#include "engine/assets/AssetFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::filesystem::path ShippedAssets() {
    std::error_code ignored;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // A program at /usr/bin/game looks in /usr/share/milepost. With an error code to write to,
    // is_directory answers false instead of throwing, which leads to SOURCE_ASSETS.
    const auto installed = program.parent_path().parent_path() / "share" / "milepost";
    return std::filesystem::is_directory(installed, ignored) ? installed : SOURCE_ASSETS;
}

} // namespace

std::string AssetPath(std::string_view name) {
    static const std::filesystem::path shipped = ShippedAssets();
    const char* chosen = std::getenv("MILEPOST_ASSETS");
    return (chosen != nullptr ? chosen : shipped) / name;
}

bool AssetExists(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(AssetPath(name), ignored);
}

std::string ReadAsset(std::string_view name) {
    const std::string path = AssetPath(name);
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw AssetError("Missing asset " + path);
    }

    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes`, but str() still returns an empty string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace engine
