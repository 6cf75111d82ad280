#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where the run keeps its files: `PerRun<DataFolder>()`. Until it is opened nothing is written.
class DataFolder {
public:
    /// The user's own folder for a program of this name.
    [[nodiscard]] static std::string DefaultPath(const std::string& program);

    /// Creates the folder when it is missing and opens the Preferences in it.
    void Open(std::string path);

    /// The path of a file in the folder; none while it is not open.
    [[nodiscard]] std::optional<std::string> File(std::string_view name) const;

private:
    std::optional<std::string> _path;
};

} // namespace engine
