// Plays a fresh folder through every project and prints how the game is paced. It fails when a
// target is missed or the game logs an error. Run it after changing prices, rewards or ratings.

#include <filesystem>
#include <limits>

#include <fmt/format.h>
#include <unistd.h>

#include "app/Game.h"
#include "engine/app/CommandLine.h"
#include "tools/autoplay/Bot.h"

namespace {

constexpr int PROJECTS = 9;
constexpr int LOWEST_FPS = 20;
constexpr int HIGHEST_FPS = 144;

struct Settings {
    /// 0 plays them all.
    int untilProject = 0;
    int seed = 1;
    int framesPerSecond = 30;
};

/// Returns what was wrong.
std::vector<std::string> Play(const Settings& settings, const std::filesystem::path& dataDir) {
    engine::LaunchOptions options;
    options.dataDir = dataDir;
    options.seed = settings.seed;
    playtest::Playtest game(app::Game(), options, settings.framesPerSecond);

    autoplay::Bot bot(game);
    if (settings.untilProject == 0) {
        bot.PlayAllProjects();
    } else {
        bot.PlayToProject(settings.untilProject);
    }
    fmt::print("{}", bot.Log().Report());

    std::vector<std::string> faults = bot.Log().MissedTargets();
    std::ranges::copy(game.Errors(), std::back_inserter(faults));
    return faults;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;

    engine::CommandLine commandLine("Plays a fresh game by touch and prints how it is paced.");
    commandLine.AddNumber("--until", settings.untilProject, "Stop on reaching this project", 2,
                          PROJECTS);
    commandLine.AddNumber("--seed", settings.seed, "The seed of the game's chance", 0,
                          std::numeric_limits<int>::max());
    commandLine.AddNumber("--fps", settings.framesPerSecond, "Frames a second", LOWEST_FPS,
                          HIGHEST_FPS);

    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / fmt::format("autoplay{}", getpid());

    const int exitCode = commandLine.Run(argc, argv, [&] {
        engine::SetLogThreshold(engine::LogLevel::Error);

        const std::vector<std::string> faults = Play(settings, dataDir);
        if (!faults.empty()) {
            throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
        }
    });

    std::filesystem::remove_all(dataDir);
    return exitCode;
}
