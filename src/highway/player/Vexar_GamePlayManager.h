#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Template.h"
#include "highway/player/Vexar_Events.h"

namespace highway {

/// Spawns the player's car. It can also start, pause and finish a scored run, which the game's own
/// scenes never ask of it.
class Vexar_GamePlayManager final : public engine::Component {
public:
    enum class DayOrNight { Day, Night };

    /// The numbers index the best scores.
    enum class Mode { OneWay, TwoWay, TimeAttack, Bomb };

    /// Null in a scene without one.
    [[nodiscard]] static Vexar_GamePlayManager* Instance();

    /// Spawns a car that is already rolling, and announces it. Call it once the road is built. The
    /// template's top object carries the kit's root and a Vexar_Player.
    Vexar_Player& SpawnPlayer(const engine::Template& car);

    /// Spawns the selected car of the catalogue, which the player cannot drive until Prepare.
    void SpawnPlayer();

    /// Counts down to the start of a scored run, and fades the sound in.
    void Prepare();

    /// Switches the player's low beams on at night, and off by day.
    engine::Task<> CheckDayTime();

    /// Ends the run, and finishes it a second later.
    void CrashedPlayer(Vexar_Player& crashedPlayer, const RunRewards& scores);

    /// Stores the player's score if it is this mode's best.
    void FinishRace() const;

    /// Toggles the pause.
    void Paused();

    static void MainMenu();
    static void RestartGame();

    // The loadout of the player's car.
    void SaveCustomization() const;
    void LoadCustomization() const;
    void ApplyCustomization() const;

    /// For a scene: finds or makes the usual `spawnLocation`, unless one is set.
    void CreateSpawnLocation();

    /// The length of the countdown.
    float delayInputSec = 0.5F;

    /// A scored run is under way.
    bool gameStarted = false;
    engine::Handle<Vexar_Player> player;
    DayOrNight dayOrNight = DayOrNight::Day;
    Mode mode = Mode::OneWay;
    engine::Handle<engine::SceneObject> spawnLocation;
    int selectedCarIndex = 0;
    bool paused = false;

    /// In km/h.
    float minimumSpeedAtStart = 30;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Vexar_Player& Spawn(const engine::Template& car, bool isControllable);
    engine::Task<> CountDown();
    engine::Task<> FadeSoundIn();
};

} // namespace highway
