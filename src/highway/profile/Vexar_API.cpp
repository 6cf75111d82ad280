/*
 * Keeps money, name, car ownership, best scores and options in one preferences store and offers
 * them through static calls. Where a setter raises an event, it does so after the change, so a
 * listener that calls the matching getter gets the new value. The stored options fall back to
 * Vexar_Settings until the player has set them, while quality and controller type are read from
 * the engine and the vehicle settings. Played time grows only when SetTotalPlayedTime runs, which
 * a new name, a restart and the way to the main menu bring about.
 */
#include "highway/profile/Vexar_API.h"

#include "engine/audio/Audio.h"
#include "engine/render/Quality.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "highway/player/Vexar_Events.h"
#include "highway/profile/Vexar_PlayerCars.h"
#include "highway/profile/Vexar_Settings.h"
#include "vehicle/services/Drovik.h"
#include "vehicle/services/Drovik_Settings.h"

namespace highway {
namespace {

constexpr const char* CURRENCY = "Currency";
constexpr const char* PLAYER_NAME = "PlayerName";
constexpr const char* PLAYED_TIME = "TotalPlayedTime";
constexpr const char* AUDIO_VOLUME = "AudioVolume";
constexpr const char* MUSIC_VOLUME = "MusicVolume";
constexpr const char* DRAW_DISTANCE = "DrawDistance";
constexpr const char* SHADOWS = "Shadows";
constexpr const char* POST_PROCESSING = "PP";
// In the order of the mode numbers, because SubmitScore uses the mode as an index. HighScores
// needs the same length, as the loops below run over one and index the other.
constexpr std::array BEST_SCORES{"bestScoreOneWay", "bestScoreTwoWay", "bestScoreTimeAttack",
                                 "bestScoreBomb"};
constexpr int CONTROLLER_COUNT = 4;

struct Profile {
    engine::Event<> moneyChanged;
    engine::Event<> nameChanged;

    /// The game time up to which the played time is stored.
    double countedUntil = 0;
};

engine::Preferences& Store() {
    return engine::PerRun<engine::Preferences>();
}

/// A car is known by the name of its object, which is the end of its template's key.
std::string OwnershipKey(int index) {
    // An index outside the list throws here, and so do the calls that build on this key.
    const std::string& key = Vexar_PlayerCars::Instance().cars.at(index).playerCar;
    // "cars/Example" becomes "ExampleOwned". Without a slash rfind gives npos, and npos + 1 wraps
    // to 0, so the whole key is used. Cars whose keys end in the same name share one ownership
    // entry.
    return key.substr(key.rfind('/') + 1) + "Owned";
}

bool GetSwitch(const char* key, bool fallback) {
    // Only a stored 1 means on; any other stored number reads as off.
    return Store().GetInt(key, fallback ? 1 : 0) == 1;
}

void SetSwitch(const char* key, bool isOn) {
    Store().SetInt(key, isOn ? 1 : 0);
    Vexar_Events::Event_OnOptionsChanged();
}

void SetOption(const char* key, float value) {
    Store().SetFloat(key, value);
    Vexar_Events::Event_OnOptionsChanged();
}

} // namespace

engine::Event<>& Vexar_API::OnPlayerMoneyChanged() {
    return engine::PerRun<Profile>().moneyChanged;
}

engine::Event<>& Vexar_API::OnPlayerNameChanged() {
    return engine::PerRun<Profile>().nameChanged;
}

int Vexar_API::GetCurrency() {
    return Store().GetInt(CURRENCY);
}

void Vexar_API::AddCurrency(int add) {
    // A negative amount is how ConsumeCurrency spends, and nothing here stops the balance at zero:
    // 500 with -700 added is stored as -200.
    Store().SetInt(CURRENCY, GetCurrency() + add);
    OnPlayerMoneyChanged().Invoke();
}

std::string Vexar_API::GetPlayerName() {
    return Store().GetString(PLAYER_NAME, "New Player");
}

void Vexar_API::SetPlayerName(const std::string& newPlayerName) {
    Store().SetString(PLAYER_NAME, newPlayerName);
    // Storing the time here also lets IsFirstGameplay turn false once the total has passed one
    // second.
    SetTotalPlayedTime();
    OnPlayerNameChanged().Invoke();
}

float Vexar_API::GetTotalPlayedTime() {
    return Store().GetFloat(PLAYED_TIME);
}

void Vexar_API::SetTotalPlayedTime() {
    double& countedUntil = engine::PerRun<Profile>().countedUntil;
    // Counts from the later of the last count and the loading of the scene. In a scene loaded at
    // 100, a call at 130 adds 30 and one at 150 adds 20. If the next scene loads at 200, a call at
    // 210 adds 10, and the time from 150 to 200 stays uncounted.
    const double uncounted =
        engine::Time::Now() - std::max(countedUntil, engine::Scenes().LoadedAt());

    countedUntil = engine::Time::Now();
    Store().SetFloat(PLAYED_TIME, GetTotalPlayedTime() + static_cast<float>(uncounted));
}

void Vexar_API::UnlockVehicle(int index) {
    Store().SetInt(OwnershipKey(index), 1);
}

void Vexar_API::LockVehicle(int index) {
    // Ownership is the presence of the key, whatever its value, so locking has to delete it;
    // storing 0 would leave the car owned.
    Store().DeleteKey(OwnershipKey(index));
}

void Vexar_API::UnlockAllVehicles() {
    const auto& cars = Vexar_PlayerCars::Instance().cars;
    for (int index = 0; index < std::ssize(cars); ++index) {
        // An entry without a template would be stored under the bare key "Owned", which all such
        // entries share.
        if (!cars[index].playerCar.empty()) {
            UnlockVehicle(index);
        }
    }
}

bool Vexar_API::OwnedVehicle(int index) {
    return Store().HasKey(OwnershipKey(index));
}

std::vector<int> Vexar_API::UnlockedVehicles() {
    std::vector<int> owned;
    for (int index = 0; index < std::ssize(Vexar_PlayerCars::Instance().cars); ++index) {
        if (OwnedVehicle(index)) {
            owned.push_back(index);
        }
    }
    return owned;
}

Vexar_API::HighScores Vexar_API::GetHighScores() {
    HighScores scores{};
    std::ranges::transform(BEST_SCORES, scores.begin(),
                           [](const char* key) { return Store().GetInt(key); });
    return scores;
}

void Vexar_API::SaveHighScores(const HighScores& scores) {
    for (std::size_t mode = 0; mode < scores.size(); ++mode) {
        // Overwrites without comparing, so a lower score replaces a higher one here, unlike in
        // SubmitScore.
        Store().SetInt(BEST_SCORES[mode], scores[mode]);
    }
}

void Vexar_API::SubmitScore(int mode, int score) {
    if (mode >= 0 && mode < std::ssize(BEST_SCORES)) {
        // With 900 stored, a score of 700 writes 900 back.
        Store().SetInt(BEST_SCORES[mode], std::max(score, GetHighScores()[mode]));
    }
}

void Vexar_API::MainMenu() {
    engine::Scenes().Load(0);
    SetTotalPlayedTime();
}

void Vexar_API::RestartGame() {
    engine::Scenes().Load(engine::Scenes().ActiveIndex());
    SetTotalPlayedTime();
}

void Vexar_API::ResetGame() {
    // With the keys gone, the options read from the store return to their defaults and no car is
    // owned.
    Store().DeleteAll();
    engine::Scenes().Load(Vexar_Settings::Instance().mainMenuSceneIndex);
}

float Vexar_API::GetAudioVolume() {
    return Store().GetFloat(AUDIO_VOLUME, Vexar_Settings::Instance().defaultAudioVolume);
}

void Vexar_API::SetAudioVolume(float volume) {
    // The listener's volume is set directly, so the change is heard without any subscriber. The
    // music volume is only stored and announced, which leaves applying it to those who listen for
    // the event.
    engine::PerRun<engine::Audio>().listenerVolume = volume;
    SetOption(AUDIO_VOLUME, volume);
}

float Vexar_API::GetMusicVolume() {
    return Store().GetFloat(MUSIC_VOLUME, Vexar_Settings::Instance().defaultMusicVolume);
}

void Vexar_API::SetMusicVolume(float volume) {
    SetOption(MUSIC_VOLUME, volume);
}

float Vexar_API::GetDrawDistance() {
    return Store().GetFloat(DRAW_DISTANCE, Vexar_Settings::Instance().defaultDrawDistance);
}

void Vexar_API::SetDrawDistance(float distance) {
    SetOption(DRAW_DISTANCE, distance);
}

bool Vexar_API::GetShadows() {
    return GetSwitch(SHADOWS, Vexar_Settings::Instance().defaultShadows);
}

void Vexar_API::SetShadows() {
    // Flips the value in effect, default included: if nothing is stored and the default is off,
    // the first call stores 1.
    SetSwitch(SHADOWS, !GetShadows());
}

bool Vexar_API::GetPP() {
    return GetSwitch(POST_PROCESSING, Vexar_Settings::Instance().defaultPP);
}

void Vexar_API::SetPP() {
    SetSwitch(POST_PROCESSING, !GetPP());
}

int Vexar_API::GetControllerType() {
    // Read from the vehicle settings, not from the number stored under "ControllerType".
    return static_cast<int>(vehicle::Drovik_Settings::Instance().mobileController);
}

void Vexar_API::SetControllerType(int controllerIndex) {
    // Accepts 0 to 3. The event below is raised even for a number that is ignored.
    if (controllerIndex >= 0 && controllerIndex < CONTROLLER_COUNT) {
        Store().SetInt("ControllerType", controllerIndex);
        vehicle::Drovik::SetMobileController(
            static_cast<vehicle::MobileController>(controllerIndex));
    }
    Vexar_Events::Event_OnOptionsChanged();
}

int Vexar_API::GetQuality() {
    return engine::Quality::Level();
}

void Vexar_API::SetQuality(int qualityIndex) {
    // The level goes to the engine and is not written to the store here.
    engine::Quality::SetLevel(qualityIndex);
    Vexar_Events::Event_OnOptionsChanged();
}

} // namespace highway
