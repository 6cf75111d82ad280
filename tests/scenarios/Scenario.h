#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "core/save/ISaveService.h"
#include "engine/scene/SceneLoader.h"
#include "game/progress/CarSavable.h"
#include "game/progress/CurrencySavable.h"
#include "game/progress/MilesSavable.h"
#include "tests/support/TempFolder.h"
#include "tools/playtest/Observations.h"
#include "tools/playtest/Playtest.h"

namespace scenarios {

/// A test that plays the whole game, or a demo, by touch. It has a data folder of its own, and
/// fails when the game logs an error. A step that cannot be taken throws, which ends the test.
class Scenario : public testing::Test {
protected:
    /// In miles: further than any test drives.
    static constexpr float FAR_AWAY = 1000;

    /// Starts the game in `scene` (or at its beginning) on this test's data folder, quitting the
    /// run before. `prepare` runs before the first scene, to give the player some progress. A
    /// later scene starts as if the player had consented at the boot.
    void Launch(const std::string& scene = "", const std::function<void()>& prepare = nullptr);
    void LaunchDemo(const std::string& name);
    void Quit();

    void WaitUntil(const std::string& what, const std::function<bool()>& isReached,
                   double timeout = DEFAULT_TIMEOUT);

    /// Until the scene is active and the curtain has lifted.
    void WaitForScene(const std::string& scene, double timeout = DEFAULT_TIMEOUT);

    /// Waits until the control can be reached and has come to rest, then taps it.
    void Press(const std::string& name, double timeout = DEFAULT_TIMEOUT);

    /// For `prepare`: otherwise the first money earned brings the mechanic on.
    static void SkipTuningTutorial();

    /// For `prepare`: no milestone comes until the test brings one nearer.
    static void PostponeChests() { Miles().upcomingChests = {FAR_AWAY, 2 * FAR_AWAY}; }

    /// Taps through whatever the mechanic says.
    void ListenUntil(const std::string& what, const std::function<bool()>& isReached);

    /// The analytics events so far, one a line.
    [[nodiscard]] std::string Journal() const { return dataFolder.Read("analytics.jsonl"); }

    /// The steps of a tutorial that the analytics journal holds, in order.
    [[nodiscard]] std::vector<int> StepsOfTutorial(int tutorial) const;

    /// One of the active scene's or the project's services, to check what happened.
    template <class T>
    [[nodiscard]] static T& Service() {
        return engine::Scenes().ActiveContainer().Resolve<T>();
    }

    [[nodiscard]] static core::ISaveService& Saves();

    /// The run's instance of a save record, to read or to edit.
    template <class Record>
    [[nodiscard]] static Record& Saved() {
        return Saves().GetData<Record>();
    }

    [[nodiscard]] static float& Money() { return Saved<game::CurrencySavable>().Value().money; }
    [[nodiscard]] static game::MilesData& Miles() { return Saved<game::MilesSavable>().Value(); }
    [[nodiscard]] static game::CarData& Fleet() { return Saved<game::CarSavable>().Value(); }
    [[nodiscard]] static game::CarDataItem& Project() { return Fleet().CurrentCar(); }

    void TearDown() override { Quit(); }

    support::TempFolder dataFolder;
    engine::LaunchOptions options;
    int framesPerSecond = 60;
    bool expectsErrors = false;
    std::optional<playtest::Playtest> game;

private:
    static constexpr double DEFAULT_TIMEOUT = 15;

    void Start(const engine::Program& program, const std::string& scene);
};

} // namespace scenarios
