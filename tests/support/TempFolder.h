#pragma once

#include <filesystem>
#include <string>

namespace support {

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] std::string Path() const { return _path; }
    [[nodiscard]] std::string File(const std::string& name) const { return _path / name; }

    /// Empty when there is no such file.
    [[nodiscard]] std::string Read(const std::string& name) const;
    void Write(const std::string& name, const std::string& contents) const;

private:
    std::filesystem::path _path;
};

} // namespace support
