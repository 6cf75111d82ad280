#pragma once

#include <string>
#include <vector>

namespace sheet_sync {

/// What to sync, and from where: either `csvFile`, or `sheetId` and `pageId`.
struct Request {
    /// One of Tables().
    std::string table;

    /// The car whose races or tuning rows are meant.
    std::string project;

    std::string csvFile;
    std::string sheetId;
    std::string pageId;
};

[[nodiscard]] std::vector<std::string> Tables();

/// Fills the table from the page and writes the config files that changed, whose names it returns.
/// On any error it throws before it has touched a file.
std::vector<std::string> Sync(const Request& request);

} // namespace sheet_sync
