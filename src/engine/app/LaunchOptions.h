#pragma once

#include <optional>
#include <string>

#include "engine/render/Screen.h"

namespace engine {

/// How a run was asked to start. `PerRun<LaunchOptions>()` holds the current run's.
struct LaunchOptions {
    /// The defaults, with a seed that differs from run to run.
    [[nodiscard]] static LaunchOptions WithFreshSeed();

    /// Empty for the user's own folder.
    std::string dataDir;
    Screen size;

    /// Unset for what suits the graphics driver.
    std::optional<int> quality;
    bool developer = false;
    int seed = 1;

    /// The scene to start in; empty for the program's first.
    std::string scene;

    /// No window and no sound card; frames are drawn only on request.
    bool headless = false;
};

} // namespace engine
