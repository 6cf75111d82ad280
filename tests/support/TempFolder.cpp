/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes files in
 * it by relative name, and deletes the whole tree with the object.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace support {

TempFolder::TempFolder() {
    // mkdtemp replaces the six X's in place, so this string holds the real path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "milepost-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot create " + pattern);
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    // Without an error_code, remove_all could throw out of the destructor and end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::Read(const std::string& name) const {
    std::ostringstream contents;
    contents << std::ifstream(_path / name, std::ios::binary).rdbuf();
    return contents.str();
}

void TempFolder::Write(const std::string& name, const std::string& contents) const {
    std::filesystem::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << contents;
}

} // namespace support
