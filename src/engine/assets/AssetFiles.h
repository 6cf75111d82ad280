#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// An asset is missing or malformed. The game cannot go on without its own files, so this ends the
/// run with its message even when it is thrown inside a hook or a task.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the file `name` ("models/cars/dart.glb") lies. The assets are those that the environment
/// variable MILEPOST_ASSETS names, else those installed with the program, else the checkout's.
[[nodiscard]] std::string AssetPath(std::string_view name);

[[nodiscard]] bool AssetExists(std::string_view name);

/// The whole file, text or binary. Throws AssetError when it cannot be read.
[[nodiscard]] std::string ReadAsset(std::string_view name);

} // namespace engine
