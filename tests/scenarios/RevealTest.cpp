/*
 * Plays the reveal of a car by touch: two reels stop in turn, on the project's car and then on its
 * location, after which the car arrives and the road scene follows. PlayRevealOf runs that whole
 * path and compares both reels with the config's entries at the project's index. It serves the
 * first launch, played from consent to the first purchase at several frame rates, and later
 * projects, started straight in the reveal with an edited save.
 */
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Config.h"
#include "engine/scene/Find.h"
#include "game/reveal/SlotMachine.h"
#include "tests/scenarios/Scenario.h"
#include "vehicle/Drovik_CarController.h"

namespace scenarios {
namespace {

using testing::ElementsAre;

class Reveal : public Scenario {
protected:
    void LaunchRevealOf(int project) {
        Launch("Slot", [project] {
            // One entry more than the index, so project 3 gets four cars and selects the last.
            Fleet().cars.resize(project + 1);
            Fleet().selectedCarIndex = project;
        });
    }

    void Spin() {
        ListenUntil("the spin button", [this] { return game->CanTap("spinButton"); });
        Press("spinButton");

        bool hasStopped = false;
        // Declared after hasStopped, so it is destroyed before the flag that the handler writes by
        // reference.
        const engine::Owner listener;
        engine::FindComponent<game::SlotMachine>()->OnSpinningCompleted.Subscribe(
            &listener, [&] { hasStopped = true; });
        WaitUntil("the reel to stop", [&] { return hasStopped; });
    }

    template <class Cell>
    static const Cell& CellOnTheLine() {
        // A reel that stops between two cells leaves none within 0.1 of the centre, and the throw
        // then ends the test.
        for (const Cell* cell : engine::FindComponents<Cell>()) {
            if (std::abs(cell->Rect().AnchoredPosition().y) <= 0.1F) {
                return *cell;
            }
        }
        throw std::runtime_error("No cell is on the centre line");
    }

    void PlayRevealOf(int project) {
        const auto& entries = engine::LoadConfig<game::CarUIData>(game::CarUIData::FILE);
        Spin();
        EXPECT_EQ(CellOnTheLine<game::CarSlot>().GetSprite(), entries.carSprites[project]);

        Spin();
        EXPECT_EQ(CellOnTheLine<game::LocationSlot>().GetText(), entries.locations[project]);

        const auto& car = *engine::FindComponent<vehicle::Drovik_CarController>();
        EXPECT_LT(glm::length(car.Object().Position()), 1) << "off the podium's middle";
        EXPECT_LT(std::abs(car.speed), 0.5);
        ListenUntil("the road", [] { return playtest::Scene() == "Idle"; });
    }
};

class FirstLaunch : public Reveal, public testing::WithParamInterface<int> {};

TEST_P(FirstLaunch, LeadsFromConsentThroughBothReelsToTheFirstPurchase) {
    // Has to come before Launch, which hands the rate to the new run.
    framesPerSecond = GetParam();
    Launch();
    Press("acceptButton");
    WaitForScene("Slot");

    PlayRevealOf(0);
    EXPECT_THAT(StepsOfTutorial(1), ElementsAre(1, 2, 3, 4, 5, 6, 7));

    WaitForScene("Idle");
    // The finger stays down during the whole wait, since holding is what earns the money.
    game->Down({270, 540});
    WaitUntil("the first savings", [this] { return game->CanTap("goTuningButton"); });
    game->Up();

    Press("goTuningButton");
    Press("buyButton");
    ListenUntil("the free cash", [this] { return game->CanTap("GetFreeGardCashButton"); });
    EXPECT_THAT(StepsOfTutorial(2), ElementsAre(1, 2, 3, 4));
}
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, FirstLaunch, testing::Values(20, 30, 60, 144),
                         testing::PrintToStringParamName());

TEST_F(Reveal, EveryLaterCarArrivesAndOnlyTheSecondHasATutorial) {
    for (int project = 1; project < 9; ++project) {
        SCOPED_TRACE(project);
        framesPerSecond = project % 2 == 0 ? 20 : 144;
        LaunchRevealOf(project);
        PlayRevealOf(project);
    }
    // The journal outlives each launch, so after eight of them a repeated tutorial would show here
    // as extra steps.
    EXPECT_THAT(StepsOfTutorial(5), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(StepsOfTutorial(1), testing::IsEmpty());
}

TEST_F(Reveal, TooFewNamesForTheReelAreAConfigError) {
    // With one name missing, Launch itself still succeeds and the error comes from the first step.
    Launch("Slot",
           [] { engine::EditConfig<game::CarUIData>(game::CarUIData::FILE).locations.pop_back(); });
    EXPECT_THROW(game->Step(1), engine::AssetError);
}

} // namespace
} // namespace scenarios
