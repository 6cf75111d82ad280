/*
 * Measures the whole game from a returning player's side: simulated without drawing, drawn frame
 * by frame, and launched. Each benchmark builds a Session, which starts the game on a prepared
 * save, and then presses on the road. The sessions share one folder, so only one may exist at a
 * time.
 */
#include <chrono>
#include <filesystem>

#include <sys/resource.h>

#include "app/Game.h"
#include "core/save/AppSavable.h"
#include "core/save/ISaveService.h"
#include "engine/scene/SceneLoader.h"
#include "game/tuning/shop/TuningTutorialData.h"
#include "tools/benchmark/Benchmarks.h"
#include "tools/playtest/Observations.h"
#include "tools/playtest/RaceDriver.h"

namespace benchmarks {
namespace {

using benchmark::Counter;
using playtest::Playtest;
using WallClock = std::chrono::steady_clock;

constexpr double FRAME = 1.0 / 60;
constexpr engine::Vec2 ROAD{270, 480};

/// The city has the most to draw.
constexpr int BUSIEST_PROJECT = 5;
constexpr int LONG_RACE = 15;

double MillisecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

/// A returning player, late in the busiest project, with a data folder that is thrown away.
class Session {
public:
    explicit Session(std::string scene, std::optional<int> quality = std::nullopt) {
        engine::SetLogThreshold(engine::LogLevel::Warning);
        // The folder's name is fixed, so a run that was cut short can leave saves behind, and they
        // must go before the game starts.
        std::filesystem::remove_all(_folder);

        const engine::Program program = app::Game();
        // Prepare resolves the save service from the project container, so it runs after the
        // game's own set-up.
        const auto setUp = [&] {
            program.setUp();
            Prepare();
        };
        game.emplace(engine::Program{program.name, setUp},
                     engine::LaunchOptions{
                         .dataDir = _folder, .quality = quality, .scene = std::move(scene)});
    }

    ~Session() {
        // Members outlive the destructor's body, so without this the folder would be deleted under
        // a running game.
        game.reset();
        std::filesystem::remove_all(_folder);
    }

    std::optional<Playtest> game;

private:
    static void Prepare() {
        playtest::QualifyForRace(BUSIEST_PROJECT, LONG_RACE);

        auto& saves = engine::Scenes().ProjectContainer().Resolve<core::ISaveService>();
        saves.SaveData(core::AppSavable{.IsFirstLoad = false, .IsAcceptedGDPR = true});
        saves.GetData<game::TuningTutorialData>().IsCompleted = true;
    }

    // Declared after the game, yet set in time: the game stays empty until the constructor's body
    // runs.
    std::string _folder = std::filesystem::temp_directory_path() / "milepost-benchmark";
};

void StepScene(benchmark::State& state, const std::string& scene) {
    constexpr double SECONDS = 20;

    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // The optional lets the session be built and destroyed while the timer is paused, so only
        // the 20 simulated seconds are timed.
        std::optional<Session> session(scene);
        session->game->Step(1);
        session->game->Down(ROAD);
        state.ResumeTiming();

        session->game->Step(SECONDS);

        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    // The library multiplies this by the iterations and divides by the time: 20 s simulated in 0.1
    // s gives 200.
    state.counters["times_real_time"] = Counter(SECONDS, Counter::kIsIterationInvariantRate);
}

} // namespace

void IdleWithoutDrawing(benchmark::State& state) {
    StepScene(state, "Idle");
}

void RaceWithoutDrawing(benchmark::State& state) {
    StepScene(state, "Race");
}

void DrawnFrame(benchmark::State& state) {
    Session session("Idle", static_cast<int>(state.range()));
    session.game->Step(1);
    session.game->Down(ROAD);
    // Whatever the first drawing has to set up is done before the clock starts.
    session.game->Draw(1);

    double draws = 0;
    double triangles = 0;
    const auto start = WallClock::now();
    for ([[maybe_unused]] auto iteration : state) {
        session.game->Draw(FRAME);
        draws = std::max<double>(draws, session.game->App().Statistics().draws);
        triangles = std::max<double>(triangles, session.game->App().Statistics().triangles);
    }
    // Worked out from the wall clock, because main.cpp has this benchmark measured in CPU time,
    // which a rate counter would divide by. For example, 300 frames in 6000 ms give 50.
    state.counters["frames_per_second"] =
        static_cast<double>(state.iterations()) * 1000 / MillisecondsSince(start);
    state.counters["most_draws"] = draws;
    state.counters["most_triangles"] = triangles;
}

void Launch(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // Taken before the session is built, so that starting the game counts towards the first
        // picture.
        const auto start = WallClock::now();
        Session session("");
        Playtest& game = *session.game;

        double longestFrame = 0;
        const auto draw = [&](double seconds) {
            for (double drawn = 0; drawn < seconds; drawn += FRAME) {
                const auto frameStart = WallClock::now();
                game.Draw(FRAME);
                longestFrame = std::max(longestFrame, MillisecondsSince(frameStart));
            }
        };

        draw(FRAME);
        state.counters["first_picture_ms"] = MillisecondsSince(start);

        // A window waits out a frame that was drawn early, so that time is added.
        double waited = 0;
        while (playtest::Scene() != "Idle" || playtest::Curtain() > 0) {
            const auto frameStart = WallClock::now();
            draw(FRAME);
            // At 60 frames a second a frame lasts 16.7 ms. One drawn in 6.7 ms adds 10 ms of
            // waiting, and one that took 20 ms adds nothing.
            waited += std::max(FRAME * 1000 - MillisecondsSince(frameStart), 0.0);
        }
        state.counters["driving_ms"] = MillisecondsSince(start) + waited;

        // Frames drawn while loading are forgotten here, so the longest frame is one from the
        // drive or the popups.
        longestFrame = 0;
        game.Down(ROAD);
        draw(4);
        game.Up();
        for (const char* control : {"settingsButton", "closeButton", "UIProjectOpenButton",
                                    "UIProjectCloseButton", "goTuningButton"}) {
            game.Tap(control);
            draw(0.5);
        }
        state.counters["longest_frame_ms"] = longestFrame;
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes, so 204800 becomes 200. It covers the whole life of the
    // process, so benchmarks that ran earlier would raise it.
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace benchmarks
