/*
 * Brings the player's car into the scene and steers the course of a scored run. Both ways of
 * spawning end in Spawn, which stores the player before announcing it; the countdown, the lights,
 * the customization and the final score all work on that stored player, so a car must be spawned
 * first. Prepare starts the run, CrashedPlayer ends it, and `gameStarted` tells the player's car
 * which of its checks apply.
 */
#include "highway/player/Vexar_GamePlayManager.h"

#include "engine/async/Wait.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Find.h"
#include "engine/storage/Preferences.h"
#include "highway/player/Vexar_Player.h"
#include "highway/profile/IOptionsScreen.h"
#include "highway/profile/Vexar_API.h"
#include "highway/profile/Vexar_PlayerCars.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/customization/Drovik_Customizer.h"
#include "vehicle/services/Drovik.h"
#include "vehicle/visuals/Drovik_Lights.h"

namespace highway {

using engine::PerRun;
using engine::Time;

namespace {

constexpr const char* SPAWN_LOCATION_NAME = "Vexar_SpawnLocation";
constexpr engine::Vec3 USUAL_SPAWN_POSITION{1.8F, 1, 10};

constexpr float FADE_IN_SECONDS = 2;
constexpr float VOLUME_PER_SECOND = 3;
constexpr float SECONDS_BEFORE_FINISH = 1;

} // namespace

Vexar_GamePlayManager* Vexar_GamePlayManager::Instance() {
    return engine::FindInstance<Vexar_GamePlayManager>();
}

Vexar_Player& Vexar_GamePlayManager::SpawnPlayer(const engine::Template& car) {
    return Spawn(car, true);
}

void Vexar_GamePlayManager::SpawnPlayer() {
    const auto& cars = Vexar_PlayerCars::Instance().cars;
    // With three cars, index 7 becomes 2 and -1 becomes 0. The inner maximum keeps the upper bound
    // from falling below 0 when the catalogue is empty.
    const int index =
        std::clamp(selectedCarIndex, 0, std::max(static_cast<int>(cars.size()) - 1, 0));
    Spawn(engine::LoadTemplate(cars.at(index).playerCar), false);
}

void Vexar_GamePlayManager::Prepare() {
    // Neither task is awaited here, so the sound fades in while the countdown runs.
    CountDown();
    FadeSoundIn();
}

engine::Task<> Vexar_GamePlayManager::CheckDayTime() {
    co_await engine::NextPhysicsStep();
    if (vehicle::Drovik_Lights* lights = player->CarController().Lights()) {
        lights->lowBeamHeadlights = dayOrNight == DayOrNight::Night;
    }
}

void Vexar_GamePlayManager::CrashedPlayer(Vexar_Player& crashedPlayer, const RunRewards& scores) {
    // Cleared before the event, so that subscribers already see the run as ended.
    gameStarted = false;
    Vexar_Events::Event_OnPlayerDied(crashedPlayer, scores);
    // Unscaled time lets the race finish even if the game is slowed or stopped after the crash.
    engine::CallAfter(
        this, SECONDS_BEFORE_FINISH, [this] { FinishRace(); }, engine::Clock::Unscaled);
}

void Vexar_GamePlayManager::FinishRace() const {
    Vexar_API::SubmitScore(static_cast<int>(mode), static_cast<int>(player->score));
}

void Vexar_GamePlayManager::Paused() {
    // Flipped before the event, so that a subscriber reading `paused` gets the new state. Stopping
    // the game is left to the subscribers.
    paused = !paused;
    paused ? Vexar_Events::Event_OnPaused() : Vexar_Events::Event_OnResumed();
}

void Vexar_GamePlayManager::MainMenu() {
    Vexar_API::MainMenu();
}

void Vexar_GamePlayManager::RestartGame() {
    Vexar_API::RestartGame();
}

void Vexar_GamePlayManager::SaveCustomization() const {
    if (vehicle::Drovik_Customizer* customizer = player->CustomizerOrWarn()) {
        customizer->Save();
    }
}

void Vexar_GamePlayManager::LoadCustomization() const {
    if (vehicle::Drovik_Customizer* customizer = player->CustomizerOrWarn()) {
        customizer->Load();
    }
}

void Vexar_GamePlayManager::ApplyCustomization() const {
    if (vehicle::Drovik_Customizer* customizer = player->CustomizerOrWarn()) {
        customizer->Initialize();
    }
}

void Vexar_GamePlayManager::CreateSpawnLocation() {
    // A location that is already set wins, then one found by name, and a new one is made last.
    if (!spawnLocation) {
        spawnLocation = engine::SceneObject::FindInScene(SPAWN_LOCATION_NAME);
    }
    if (!spawnLocation) {
        spawnLocation = engine::SceneObject::Create(SPAWN_LOCATION_NAME);
        spawnLocation->SetPosition(USUAL_SPAWN_POSITION);
    }
}

void Vexar_GamePlayManager::OnCreate() {
    Time::SetScale(1);
    // The listener is shared by the whole run of the program and outlives scenes, so its volume
    // and pause are set afresh here.
    PerRun<engine::Audio>().listenerVolume =
        PerRun<engine::Preferences>().GetFloat("MasterVolume", 1);
    PerRun<engine::Audio>().listenerPaused = false;

    if (auto* options = engine::FindComponent<IOptionsScreen>()) {
        options->RefreshOptions();
    }
}

void Vexar_GamePlayManager::OnFirstFrame() {
    Time::SetScale(1);
    gameStarted = false;
    // Replaces whatever index was set earlier, so a choice made in code has to come after the
    // first frame.
    selectedCarIndex = PerRun<engine::Preferences>().GetInt("SelectedPlayerCarIndex");
}

Vexar_Player& Vexar_GamePlayManager::Spawn(const engine::Template& car, bool isControllable) {
    vehicle::Drovik_CarController& root = vehicle::Drovik::SpawnJastel(
        car, spawnLocation->Position(), spawnLocation->Rotation(), true, isControllable, true);

    player = root.Object().Require<Vexar_Player>();
    // The speed is turned into metres per second, 30 km/h being about 8.3, and points along world
    // +z whatever the spawn location's rotation.
    root.Rigid().SetVelocity(engine::FORWARD * (minimumSpeedAtStart / engine::MPS_TO_KMH));
    Vexar_Events::Event_OnPlayerSpawned(*player);
    return *player;
}

engine::Task<> Vexar_GamePlayManager::CountDown() {
    Vexar_Events::Event_OnCountDownStarted();
    co_await engine::Seconds(delayInputSec);

    gameStarted = true;
    // A catalogue car is spawned without control and receives it here, just before the start is
    // announced.
    vehicle::Drovik::SetControl(player->CarController(), true);
    Vexar_Events::Event_OnRaceStarted();
}

engine::Task<> Vexar_GamePlayManager::FadeSoundIn() {
    float& volume = PerRun<engine::Audio>().listenerVolume;
    for (float elapsed = 0; elapsed < FADE_IN_SECONDS; elapsed += Time::Delta()) {
        // At 3 per second a rise from 0 to 1 takes a third of a second; the remaining time follows
        // any change of the volume setting.
        volume = engine::MoveTowards(volume, Vexar_API::GetAudioVolume(),
                                     VOLUME_PER_SECOND * Time::Delta());
        co_await engine::NextFrame();
    }
    // Lands on the exact setting, even if the last step fell short of it.
    volume = Vexar_API::GetAudioVolume();
}

} // namespace highway
