// Sets the clocks of a project's races from test drives. Run it after changing a ladder's distances
// or traffic, the project's speeds, or how the car drives.

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "app/Game.h"
#include "engine/app/CommandLine.h"
#include "engine/assets/AssetFiles.h"
#include "engine/injection/Container.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "game/car/CarPlayerActor.h"
#include "game/car/IPlayerCarService.h"
#include "game/config/LevelConfig.h"
#include "game/race/CarHealth.h"
#include "game/race/RaceLevelConfig.h"
#include "game/race/RaceSceneService.h"
#include "tools/playtest/RaceDriver.h"

namespace {

using game::RaceLevelConfigGroup;

// The highest number that --project accepts.
constexpr int PROJECTS = 9;
// Serves as the time added to the race's clock and as the limit of the test drive.
constexpr int LONGEST_DRIVE_SECONDS = 600;

/// The time allowed is the test drive's, stretched by a share and then by some seconds.
constexpr float SPARE_SHARE = 0.06F;
constexpr float SPARE_SECONDS = 2.5F;

/// The first races forgive a learner.
constexpr int EASY_RACES = 2;
constexpr float EASY_SPARE_SHARE = 0.35F;

struct TestDrive {
    /// Seconds from the start to each gate.
    std::vector<float> splits;
    int collisions = 0;
};

// The process number keeps parallel runs for other projects apart. Within one process the folder
// is the same at each call, which is how TimeLadder finds it again to delete it.
engine::LaunchOptions ScratchRun(std::string scene) {
    engine::LaunchOptions options;
    options.dataDir =
        std::filesystem::temp_directory_path() / fmt::format("race_timer{}", getpid());
    options.scene = std::move(scene);
    return options;
}

std::string LadderName(int projectIndex) {
    // Lives only for this look-up, so it is gone before the first test drive builds an application
    // of its own. The name is returned by value and outlasts it.
    const engine::Runtime runtime;
    const auto& levels = engine::LoadConfig<game::LevelsGroup>(game::LevelsGroup::FILE);
    return levels.list.at(projectIndex)->raceLevelConfig.Name();
}

// Builds a new game for each race, so nothing held in memory carries over from the drive before.
TestDrive Drive(int projectIndex, int number) {
    const engine::Program program = app::Game();
    const auto setUp = [&] {
        // The game's own set-up comes first, because QualifyForRace looks services up in the
        // project's container.
        program.setUp();
        playtest::QualifyForRace(projectIndex, number);
    };
    playtest::Playtest game({program.name, setUp}, ScratchRun("Race"));

    engine::Container& scene = engine::Scenes().ActiveContainer();
    auto& race = scene.Resolve<game::RaceSceneService>();
    // Keeps the race from running out of time while it is measured. It is done before the
    // subscriptions below, so this increase cannot be taken for a gate.
    race.Timer().Add(LONGEST_DRIVE_SECONDS);

    TestDrive drive;
    bool isWon = false;
    const auto split = [&] {
        drive.splits.push_back(static_cast<float>(engine::Time::Now(engine::Clock::Unscaled)));
    };
    race.OnTimeLeftIncreased.Subscribe(&race, split);
    // The finish counts as the last split, so a drive that is won has at least one.
    race.OnWinOver.Subscribe(&race, split);
    race.OnWinOver.Subscribe(&race, [&] { isWon = true; });

    auto& health =
        scene.Resolve<game::IPlayerCarService>().Player()->Object().Require<game::CarHealth>();
    // Only a change that leaves health below its maximum counts, so a refill to full is no
    // collision.
    health.OnHealthChanged.Subscribe(
        &race, [&](float left) { drive.collisions += left < health.GetMaxHealth() ? 1 : 0; });

    // Throwing here ends the whole run before Store is reached, so the ladder's file keeps its old
    // times.
    if (!playtest::RaceDriver(game).DriveUntil([&] { return isWon; }, LONGEST_DRIVE_SECONDS)) {
        throw std::runtime_error(fmt::format("Race {} cannot be finished", number));
    }
    return drive;
}

/// Whole seconds for each leg, as a gate adds no fractions.
std::vector<float> TimesFor(const TestDrive& drive, int number) {
    const float stretch = 1 + (number <= EASY_RACES ? EASY_SPARE_SHARE : SPARE_SHARE);

    std::vector<float> times;
    float allowed = 0;
    for (const float split : drive.splits) {
        // Rounds the total up to each gate and subtracts what earlier legs were given, so rounding
        // errors do not add up. In race 3, splits of 30 and 60 s allow 34.3 and 66.1, rounded to
        // 34 and 66, which makes legs of 34 and 32. In race 1 the first would get 30 * 1.35 + 2.5
        // = 43.
        times.push_back(std::round(split * stretch + SPARE_SECONDS) - allowed);
        allowed += times.back();
    }
    return times;
}

/// Replaces the file in one step, since the runs for other projects read it too.
void Store(const std::string& name, const RaceLevelConfigGroup& ladder) {
    const std::string file = engine::AssetPath(fmt::format("config/{}.json", name));
    // Lies in the same folder as the file, as a rename can only replace a file within one file
    // system.
    const std::string draft = file + ".new";

    std::ofstream stream(draft);
    // Also throws at once if the draft could not be opened.
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream << engine::ConfigText(ladder);
    // Writes out what is still buffered, and throws if that fails, so an incomplete draft does not
    // reach the rename.
    stream.close();
    std::filesystem::rename(draft, file);
}

// Reads the ladder once and stores it once, after the last race. The drives in between still run
// with the old times in the file.
void TimeLadder(int projectIndex) {
    const std::string name = LadderName(projectIndex);
    const auto ladder = engine::ReadConfig<RaceLevelConfigGroup>(name);

    RaceLevelConfigGroup timed;
    for (int number = 1; number <= std::ssize(ladder.List()); ++number) {
        const TestDrive drive = Drive(projectIndex, number);
        // Races count from 1 and the list from 0. The copy keeps everything but the times as it
        // was.
        game::RaceLevelConfig race = ladder.Get(number - 1);
        race.timeSec = TimesFor(drive, number);

        fmt::print("{} {}: {:.1f} s, {} collisions; {}\n", name, race.id, drive.splits.back(),
                   drive.collisions, fmt::join(race.timeSec, " + "));
        timed.Add(std::move(race));
    }

    Store(name, timed);
    std::filesystem::remove_all(ScratchRun("").dataDir);
}

} // namespace

int main(int argc, char** argv) {
    int project = 1;

    engine::CommandLine commandLine("Drives every race of a project and rewrites its times.");
    commandLine.AddNumber("--project", project, "The project, counted from 1", 1, PROJECTS);

    return commandLine.Run(argc, argv, [&] {
        engine::SetLogThreshold(engine::LogLevel::Warning);
        TimeLadder(project - 1);
    });
}
