#pragma once

#include <functional>
#include <string>

namespace engine {

/// The device's web browser: `PerRun<Browser>().open("https://...")`.
struct Browser {
    /// Logs a warning when the address cannot be opened. Tests put their own function here.
    std::function<void(const std::string& address)> open = OpenInSystemBrowser;

    static void OpenInSystemBrowser(const std::string& address);
};

} // namespace engine
