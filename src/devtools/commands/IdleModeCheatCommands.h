/*
 * Lists the commands that edit progress and ties each to a fixed parameter. Several commands share
 * a private helper and differ only in the number they pass on. Declaration order is the order in
 * which the holder lists them, and the method's name is the command's name, so moving or renaming
 * one changes the list.
 */
#pragma once

#include "core/save/ISaveService.h"
#include "devtools/panel/ICheatCommands.h"
#include "game/config/LevelConfigLoader.h"
#include "game/progress/CarSavable.h"
#include "game/progress/CurrencySavable.h"
#include "ui/popups/IPopupService.h"

namespace devtools {

/// Edits the player's progress. A command that is marked with a number does nothing when it is
/// called with another type.
class IdleModeCheatCommands final : public engine::Component, public ICheatCommands {
public:
    // Commands with equal category text form one group, and the text is its header on the panel.
    static constexpr const char* LEVELS = "Levels";
    static constexpr const char* ECONOMY = "Economy";
    static constexpr const char* RATING = "Rating";
    static constexpr const char* MILES = "Miles";
    static constexpr const char* TUTORIAL = "Tutorial";

    // Must be called before any command runs, as the commands use the stored pointers unchecked.
    void Constructor(core::ISaveService& saveService, ui::IPopupService& popupService,
                     game::LevelConfigLoader& configLoader);

    // The label counts from 1 and the index from 0. The string is not read by the body.
    CHEAT_COMMAND(SetLevel_01, "switch -> 1", LEVELS) { SelectProject(0); }
    CHEAT_COMMAND(SetLevel_02, "switch -> 2", LEVELS) { SelectProject(1); }

    // The macro ends in a method declaration, so a semicolon leaves the body to the source file,
    // while braces supply it here.
    CHEAT_COMMAND(ResetMoney, 0, ECONOMY);
    // The one number is both the text on the button and the amount added, so the two cannot drift
    // apart.
    CHEAT_COMMAND(AddMoney_10, 10, ECONOMY) { AddMoney(argument); }
    CHEAT_COMMAND(AddMoney_100, 100, ECONOMY) { AddMoney(argument); }
    CHEAT_COMMAND(AddMoney_10K, 10000, ECONOMY) { AddMoney(argument); }
    CHEAT_COMMAND(AddMoney_100K, 100000, ECONOMY) { AddMoney(argument); }
    CHEAT_COMMAND(Upgrade_1, "lvl 1", ECONOMY) { SetUpgradeLevels(0); }
    CHEAT_COMMAND(Upgrade_2, "lvl 70", ECONOMY) { SetUpgradeLevels(70); }

    CHEAT_COMMAND(ResetRating, 1, RATING);
    CHEAT_COMMAND(AddRating_1, 1, RATING) { AddRating(argument); }
    CHEAT_COMMAND(AddRating_2, 10, RATING) { AddRating(argument); }
    CHEAT_COMMAND(ResetPassedRace, 1, RATING);
    CHEAT_COMMAND(AddPassedRace, 1, RATING);

    // The suffix F selects the float alternative, the type that the method looks for.
    CHEAT_COMMAND(Add1_2Mile, 1.3F, MILES);
    CHEAT_COMMAND(SetZeroDistance, 0, MILES);

    CHEAT_COMMAND(Tuning, "Done", TUTORIAL);

private:
    void SelectProject(int index);
    void AddMoney(const CheatParameter& argument);
    void SetUpgradeLevels(int level);
    void AddRating(const CheatParameter& argument);

    // Looks up the selected car on each call, so an edit follows a change of selection. It returns
    // a reference into the record, and the edit is therefore part of what Commit saves.
    [[nodiscard]] game::CarDataItem& Car() const { return _car->Value().CurrentCar(); }

    template <class Record>
    void Commit(const Record& record) {
        // Listeners are notified first and the record is stored afterwards.
        record.NotifyChanges();
        _saveService->SaveData(record);
    }

    // None of these pointers is owned; all are null until Constructor sets them.
    core::ISaveService* _saveService = nullptr;
    ui::IPopupService* _popupService = nullptr;
    game::LevelConfigLoader* _configLoader = nullptr;
    // Both point at records obtained from the save service.
    game::CurrencySavable* _currency = nullptr;
    game::CarSavable* _car = nullptr;
};

} // namespace devtools
