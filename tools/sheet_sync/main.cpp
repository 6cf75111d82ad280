/*
 * Turns the command line into a Request, runs the sync and prints each file that was written, or
 * that nothing has changed.
 */
#include <fmt/core.h>

#include "engine/app/CommandLine.h"
#include "tools/sheet_sync/SheetSync.h"

int main(int argc, char** argv) {
    sheet_sync::Request request;
    engine::CommandLine commandLine("Fills a table in assets/config from a spreadsheet page.");
    commandLine.AddText("table", request.table, "The table", sheet_sync::Tables());
    commandLine.AddText("--project", request.project, "The car, for races and tuning");
    commandLine.AddText("--csv", request.csvFile, "A page saved as CSV");
    commandLine.AddText("--sheet", request.sheetId, "The id of a published spreadsheet");
    commandLine.AddText("--page", request.pageId, "The id of its page");

    // The options are bound to the fields of `request`, so Sync is called from inside Run, once
    // they have been filled in.
    return commandLine.Run(argc, argv, [&] {
        const std::vector<std::string> written = sheet_sync::Sync(request);
        for (const std::string& path : written) {
            fmt::print("Wrote {}\n", path);
        }
        if (written.empty()) {
            fmt::print("Nothing has changed\n");
        }
    });
}
