/*
 * Puts the game under rough treatment: random touches, a kill at a random moment, a trip to the
 * background and damaged save records. Random play comes from one shared fixture, which also
 * decides whether the game is still playable by holding a finger on the road and watching the
 * money grow. The kill test plays in a forked process and compares what that process saw with what
 * a new launch loads. The damage test saves, quits, spoils one record in the store and launches
 * again, expecting the other records to be intact.
 */
#include <csignal>
#include <regex>
#include <thread>

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/audio/AudioSavable.h"
#include "core/haptics/HapticsSavable.h"
#include "core/save/AppSavable.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "tests/scenarios/Scenario.h"

// The suites named DISABLED_Soak are the long forms:
//     build/scenarios_tests --gtest_also_run_disabled_tests --gtest_filter='*Soak*'
namespace scenarios {
namespace {

using engine::Vec2;

/// A player with no plan.
class Monkey : public Scenario {
protected:
    Vec2 AnyPoint() {
        return Vec2(chance.Value(), chance.Value()) * Vec2(options.size.width, options.size.height);
    }

    void TapAnyControl() {
        const auto controls = engine::InspectUi().controls;
        // Without controls there is no valid index to draw, so the turn passes without a touch.
        if (!controls.empty()) {
            game->Down(controls[chance.Range(0, static_cast<int>(controls.size()))].point);
            game->Up();
        }
    }

    void DoSomething() {
        // One draw picks the action: 45% tap a control, 20% hold a random point for up to 8
        // seconds, 10% drag between two points and 25% wait.
        const float choice = chance.Value();
        if (choice < 0.45F) {
            TapAnyControl();
        } else if (choice < 0.65F) {
            game->Down(AnyPoint());
            game->Step(chance.Range(0.0F, 8.0F));
            game->Up();
        } else if (choice < 0.75F) {
            game->Down(AnyPoint());
            game->Move(AnyPoint());
            game->Up();
        } else {
            // Mostly too short for an animation to end.
            game->Step(6 * std::pow(chance.Value(), 3));
        }
    }

    bool HoldingEarnsMoney() {
        if (playtest::Scene() != "Idle" || !playtest::Popups().empty()) {
            return false;
        }

        // A copy, because Money() returns a reference to the live record, which changes during the
        // hold.
        const float before = Money();
        game->Down(Vec2(options.size.width, options.size.height) / 2.0F);
        game->Step(1);
        game->Up();
        return Money() > before;
    }

    /// Takes whatever way out the screen offers, until the car can be driven.
    void GetBackToDriving() {
        // Each failed attempt taps one random control and gives the game a second to react, so a
        // way out that takes several taps is found by chance.
        for (int attempt = 0; attempt < 300; ++attempt) {
            if (HoldingEarnsMoney()) {
                return;
            }
            TapAnyControl();
            game->Step(1);
        }

        game->Shot(testing::TempDir() + "dead_end.png");
        // FAIL returns from this function alone. The caller goes on and has to ask HasFailure() if
        // it wants to stop.
        FAIL() << "A dead end in " << playtest::Scene() << ", pictured in " << testing::TempDir();
    }

    // RandomTouches replaces it with a seeded one; the other tests play with it as constructed.
    engine::Chance chance;
};

struct Outing {
    int seed;
    int minutes;

    // GoogleTest finds this by argument-dependent lookup and prints the seed in place of the
    // object's bytes.
    friend void PrintTo(const Outing& outing, std::ostream* out) { *out << outing.seed; }
};

std::vector<Outing> Outings(int count, int minutes) {
    std::vector<Outing> outings;
    for (int seed = 1; seed <= count; ++seed) {
        outings.push_back({seed, minutes});
    }
    return outings;
}

class RandomTouches : public Monkey, public testing::WithParamInterface<Outing> {};

TEST_P(RandomTouches, BreakNothingAndNeverLeadToADeadEnd) {
    constexpr int FRAME_RATES[] = {60, 20, 144, 30};
    constexpr engine::Screen WINDOWS[] = {
        {540, 960}, {540, 1260}, {720, 960}, {540, 960}, {1280, 720}};
    const auto [seed, minutes] = GetParam();

    // The test's choices and the game's own chance both follow the seed, so a failing seed can be
    // played again. The options have to be set before Launch, which passes them on.
    chance = engine::Chance(seed);
    options.seed = seed;
    // Five windows and four frame rates share no divisor, so 20 seeds in a row meet each pairing
    // of the two lists once. Seed 4 plays at 1280 by 720 and 60 frames per second.
    options.size = WINDOWS[seed % std::ssize(WINDOWS)];
    framesPerSecond = FRAME_RATES[seed % std::ssize(FRAME_RATES)];

    // Two in three start rich and one win short of the second car, to get further than luck would.
    Launch("", [seed = seed] {
        // Seeds 2 and 3 get the head start, while 1 and 4 begin with nothing.
        if (seed % 3 != 1) {
            Money() = 1e6F;
            Project().raceDone = 7;
            Miles().distance = 2.4F;
        }
    });

    for (int minute = 1; minute <= minutes && !HasFailure(); ++minute) {
        // The limit counts from the start of the run, so an action that overshoots one minute
        // shortens the next instead of lengthening the whole run.
        while (engine::Time::Now(engine::Clock::Wall) < 60 * minute) {
            DoSomething();
            ASSERT_GE(Money(), 0);
        }
        if (minute % 3 == 0) {
            GetBackToDriving();
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Seed, RandomTouches, testing::ValuesIn(Outings(4, 6)));
INSTANTIATE_TEST_SUITE_P(DISABLED_Soak, RandomTouches, testing::ValuesIn(Outings(20, 30)));

class Killed : public Monkey, public testing::WithParamInterface<int> {
protected:
    /// A number that only grows, and that is saved whenever it does.
    static int Progress() {
        int progress = Miles().claimedBoxes;
        for (const game::CarDataItem& car : Fleet().cars) {
            // A car with stamina 2, speed 1, income 3, one race done and two tunings adds 2 + 1 +
            // 3 + 1 - 1 + 2 = 8.
            progress += car.stamina + car.speed + car.income + car.raceDone - 1 +
                        static_cast<int>(car.ownedTuning.size());
        }
        return progress;
    }

    [[noreturn]] void PlayUntilKilled(volatile int& progress) {
        Launch("Idle");
        while (true) {
            DoSomething();
            // Written after the action, so whatever it counts has already had its chance to be
            // saved. Being volatile, it is written each time round the endless loop.
            progress = Progress();
        }
    }
};

TEST_P(Killed, TheGameStartsAgainWithAllThatItHadSaved) {
    // Shared memory, since a plain variable would be copied by the fork and the parent would not
    // see the child's writes. It starts at zero, which covers a child killed before its first
    // write.
    void* shared =
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    volatile int& progressSeen = *static_cast<int*>(shared);

    for (int round = 0; round < GetParam(); ++round) {
        // Drawn before the fork on purpose: the child inherits a copy of chance, and without a
        // draw in the parent each round would start from the same state.
        const std::chrono::milliseconds lifetime(chance.Range(0, 700));
        const pid_t player = fork();
        if (player == 0) {
            PlayUntilKilled(progressSeen);
        }

        std::this_thread::sleep_for(lifetime);
        kill(player, SIGKILL);
        int status = 0;
        waitpid(player, &status, 0);
        // Signalling a child that has already died changes nothing, so a crash or an exit keeps
        // its own status and is noticed here. The waitpid above also frees the dead process.
        ASSERT_EQ(WTERMSIG(status), SIGKILL) << "it ended by itself";

        Launch("Idle");
        game->Step(0.1);
        // More than was seen is fine, as the kill can fall between a save and the write to the
        // shared number.
        ASSERT_GE(Progress(), progressSeen) << "round " << round;
        // The run has to end before the next fork, or the child would begin with a copy of a live
        // game.
        Quit();
    }
    munmap(shared, sizeof(int));
}
INSTANTIATE_TEST_SUITE_P(Times, Killed, testing::Values(8));
INSTANTIATE_TEST_SUITE_P(DISABLED_Soak, Killed, testing::Values(200));

using Background = Scenario;

TEST_F(Background, SavesTheDistanceAndTheGameGoesOnWhereItStopped) {
    Launch("Idle", SkipTuningTutorial);
    game->Step(3);
    const float distance = Miles().distance;
    const std::int64_t frame = engine::Time::FrameCount();

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    // Queued before Run, so the game is sent to the background as soon as it reads its events.
    SDL_Event leave{.type = SDL_APP_WILLENTERBACKGROUND};
    SDL_PushEvent(&leave);

    const std::jthread phone([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        SDL_Event comeBack[] = {{.type = SDL_APP_DIDENTERFOREGROUND}, {.type = SDL_QUIT}};
        // Adds both events straight to the queue, without calling SDL's event filters on this
        // thread. The quit behind the return is what ends Run.
        SDL_PeepEvents(comeBack, std::ssize(comeBack), SDL_ADDEVENT, 0, 0);
    });
    game->App().Run();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    // The 300 ms away would make 18 frames at 60 per second, so a single one shows that the game
    // stood still.
    EXPECT_EQ(engine::Time::FrameCount(), frame + 1);
    const auto stored =
        engine::PerRun<engine::Preferences>().GetString(game::MilesSavable::STORE_KEY);
    // Without this, a car that never moved would pass the comparison below with two zeros.
    EXPECT_GT(distance, 0);
    EXPECT_FLOAT_EQ(nlohmann::json::parse(stored).at("_value").at("distance"), distance);
}

using Damage = std::string (*)(const std::string&);

// Replaces numbers that follow a colon, a bracket or a comma: {"a":5,"b":[1,2]} with 1e38 becomes
// {"a":1e38,"b":[1e38,1e38]}. The group is written $01 because the digits of the new number come
// right after it, and $1 followed by 2 would be read as group 12.
std::string WithEveryNumber(const std::string& text, const char* number) {
    return std::regex_replace(text, std::regex(R"(([:\[,]\s*)-?[0-9][0-9.e+-]*)"),
                              std::string("$01") + number);
}

// In order: a text cut in half, valid JSON of the wrong shape, text in place of numbers, the
// largest and the smallest 32-bit integer, and a number that fits a float but no integer. None of
// the lambdas captures anything, which lets them convert to plain function pointers.
constexpr Damage DAMAGES[] = {
    [](const std::string& text) { return text.substr(0, text.size() / 2); },
    [](const std::string&) { return std::string(R"(["a list"])"); },
    [](const std::string& text) { return WithEveryNumber(text, "\"text\""); },
    [](const std::string& text) { return WithEveryNumber(text, "2147483647"); },
    [](const std::string& text) { return WithEveryNumber(text, "-2147483648"); },
    [](const std::string& text) { return WithEveryNumber(text, "1e38"); },
};

class DamagedRecord : public Monkey, public testing::WithParamInterface<std::string_view> {
protected:
    static constexpr int INCOME_LEVEL = 5;
    static constexpr float MONEY = 60;

    static void SaveSomeProgress() {
        Project().income = INCOME_LEVEL;
        Money() = MONEY;
        Miles().upcomingChests = {50, 60};

        Saves().SaveData(Saved<game::CarSavable>());
        Saves().SaveData(Saved<game::CurrencySavable>());
        Saves().SaveData(Saved<game::MilesSavable>());
        Saves().SaveData(Saved<core::AudioSavable>());
        Saves().SaveData(Saved<core::HapticsSavable>());
        // Consent is stored as given, so that the launch after the damage is not held up at the
        // consent window.
        Saves().SaveData(core::AppSavable{.IsFirstLoad = false, .IsAcceptedGDPR = true});
    }

    void DamageStore(Damage damage) const {
        // The store belongs to a run, so this brings up a bare one. The game must have quit first,
        // as it uses the same file.
        engine::Runtime runtime;
        auto& store = engine::PerRun<engine::Preferences>();
        store.Open(dataFolder.File("preferences.db"));
        store.SetString(GetParam(), damage(store.GetString(GetParam())));
    }
};

TEST_P(DamagedRecord, NeitherStopsTheGameNorCostsTheOtherRecords) {
    // Damage may be logged, so Quit must not fail on errors; the last line of the loop checks them
    // instead.
    expectsErrors = true;
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(&damage - DAMAGES);
        Launch("", [] {
            // The rounds share one data folder, so both the store and the records already loaded
            // from it are cleared of the round before.
            engine::PerRun<engine::Preferences>().DeleteAll();
            Fleet() = {};
            Miles() = {};
            SaveSomeProgress();
        });
        Quit();
        DamageStore(damage);

        Launch();
        game->Step(2);
        // The damaged record may fall back to other values, but the rest must come through
        // unchanged.
        if (GetParam() != game::CarSavable::STORE_KEY) {
            EXPECT_EQ(Project().income, INCOME_LEVEL);
        }
        if (GetParam() != game::CurrencySavable::STORE_KEY) {
            EXPECT_EQ(Money(), MONEY);
        }

        // With no money, so that a tick of income shows however much there was.
        ASSERT_GE(Money(), 0);
        // In a float, 1e38 plus any ordinary income is still 1e38, and HoldingEarnsMoney would see
        // no growth.
        Money() = 0;
        GetBackToDriving();
        // Also passes with no errors at all, since some damage can still be read as a valid
        // record.
        EXPECT_THAT(game->Errors(), testing::Each(testing::HasSubstr(".damaged")));
    }
}
INSTANTIATE_TEST_SUITE_P(Key, DamagedRecord,
                         testing::Values(core::AppSavable::STORE_KEY, game::CarSavable::STORE_KEY,
                                         game::CurrencySavable::STORE_KEY,
                                         game::MilesSavable::STORE_KEY,
                                         core::AudioSavable::STORE_KEY,
                                         core::HapticsSavable::STORE_KEY, "First_Entry",
                                         "Ads_Watched", "Ads_Reward_Loaded", "Ads_Reward_Shown"));

} // namespace
} // namespace scenarios
