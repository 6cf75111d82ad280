/*
 * Changes the saved records for money, cars, miles and the tutorial in place, then stores them
 * and, for most commands, notifies their listeners. Commands that take a number unpack it with
 * `get_if`, which yields null for another type. Switching the project, setting upgrade levels and
 * finishing the tutorial also reload the active scene, after the record has been saved.
 */
#include "devtools/commands/IdleModeCheatCommands.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/progress/MilesSavable.h"
#include "game/tuning/shop/TuningTutorialData.h"

namespace devtools {
namespace {

/// Without the curtain, so that every service of the scene starts over from the edited records.
void ReloadScene() {
    engine::Scenes().Load(engine::Scenes().ActiveIndex());
}

} // namespace

void IdleModeCheatCommands::Constructor(core::ISaveService& saveService,
                                        ui::IPopupService& popupService,
                                        game::LevelConfigLoader& configLoader) {
    _saveService = &saveService;
    _popupService = &popupService;
    _configLoader = &configLoader;
    // These two references are taken once and kept, so the service must keep the records at the
    // same address. The miles and tutorial records are fetched anew by each command.
    _currency = &saveService.GetData<game::CurrencySavable>();
    _car = &saveService.GetData<game::CarSavable>();
}

void IdleModeCheatCommands::ResetMoney(const CheatParameter& argument) {
    if (const int* coins = std::get_if<int>(&argument)) {
        // Money is a float, so whole amounts above 16,777,216 may be rounded.
        _currency->Value().money = static_cast<float>(*coins);
        Commit(*_currency);
        engine::LogInfo("Reset to {} coins", *coins);
    }
}

void IdleModeCheatCommands::ResetRating(const CheatParameter& argument) {
    if (const int* rating = std::get_if<int>(&argument)) {
        // Touches the selected car alone; the other cars keep their rating.
        Car().raceRating = *rating;
        Commit(*_car);
        engine::LogInfo("+Reset to {} rating", *rating);
    }
}

void IdleModeCheatCommands::ResetPassedRace(const CheatParameter& argument) {
    if (const int* race = std::get_if<int>(&argument)) {
        Car().raceDone = *race;
        Commit(*_car);
    }
}

void IdleModeCheatCommands::AddPassedRace(const CheatParameter& argument) {
    if (const int* races = std::get_if<int>(&argument)) {
        // Adds to the count, where ResetPassedRace replaces it.
        Car().raceDone += *races;
        Commit(*_car);
        engine::LogInfo("+Added {} to race done", *races);
    }
}

void IdleModeCheatCommands::Add1_2Mile(const CheatParameter& argument) {
    // The match is by exact type: an int argument is not converted and changes nothing.
    if (const float* distance = std::get_if<float>(&argument)) {
        auto& miles = _saveService->GetData<game::MilesSavable>();
        miles.Value().distance += *distance;
        Commit(miles);
    }
}

void IdleModeCheatCommands::SetZeroDistance(const CheatParameter& argument) {
    // Only the type is checked; the number itself is not used.
    if (std::holds_alternative<int>(argument)) {
        auto& miles = _saveService->GetData<game::MilesSavable>();
        // Fields that are not named here go back to their defaults. The new value is built in full
        // before the assignment, so the old `claimedBoxes` is still there to be read.
        miles.Value() = {.claimedBoxes = miles.Value().claimedBoxes};
        // Does not go through Commit, because listeners get the full clear-up notice in place of
        // the usual one.
        _saveService->SaveData(miles);
        miles.NotifyFullClearUp();
    }
}

void IdleModeCheatCommands::Tuning(const CheatParameter& /*argument*/) {
    auto& tutorial = _saveService->GetData<game::TuningTutorialData>();
    tutorial.IsCompleted = true;
    _saveService->SaveData(tutorial);

    // Popups are closed before the reload is asked for, and the finished tutorial is already
    // stored by then.
    _popupService->CloseAllPopups();
    ReloadScene();
}

void IdleModeCheatCommands::SelectProject(int index) {
    game::CarData& garage = _car->Value();
    // Fills the list up with default cars until the index exists: index 1 on an empty list adds
    // two. The signed size keeps the comparison with an int free of conversion to unsigned.
    while (std::ssize(garage.cars) <= index) {
        garage.cars.emplace_back();
    }
    garage.selectedCarIndex = index;
    _saveService->SaveData(*_car);

    // Loaded after the selection is stored and before the scene starts over.
    _configLoader->Load();
    ReloadScene();
}

void IdleModeCheatCommands::AddMoney(const CheatParameter& argument) {
    if (const int* coins = std::get_if<int>(&argument)) {
        _currency->Value().money += static_cast<float>(*coins);
        Commit(*_currency);
        engine::LogInfo("+Added {} coins", *coins);
    }
}

void IdleModeCheatCommands::SetUpgradeLevels(int level) {
    // All three upgrades of the selected car get the same level, and one Commit covers them.
    Car().speed = level;
    Car().income = level;
    Car().stamina = level;
    Commit(*_car);
    ReloadScene();
}

void IdleModeCheatCommands::AddRating(const CheatParameter& argument) {
    if (const int* rating = std::get_if<int>(&argument)) {
        Car().raceRating += *rating;
        Commit(*_car);
        engine::LogInfo("+Added {} rating", *rating);
    }
}

} // namespace devtools
