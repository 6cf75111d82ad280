/*
 * Picks a random part among those still locked for the player's car, adds it to the current car's
 * record, stores the record and then notifies its listeners.
 */
#include "devtools/commands/GarageModeCheatsCommands.h"

#include "core/helpers/GeneralExtensions.h"
#include "engine/log/Log.h"
#include "game/progress/CarSavable.h"
#include "game/tuning/CarAttachments.h"

namespace devtools {

// Has to run before the command, which uses both pointers unchecked. The services are not owned
// and must outlive this component.
void GarageModeCheatsCommands::Constructor(core::ISaveService& saveService,
                                           game::IPlayerCarService& carService) {
    _saveService = &saveService;
    _carService = &carService;
}

void GarageModeCheatsCommands::UnlockRandomFromChest(const CheatParameter& /*argument*/) {
    const game::CarAttachments* attachments = _carService->Attachments();
    if (attachments == nullptr) {
        engine::LogInfo("There is no car to unlock a part for");
        return;
    }

    const std::vector<game::UnlockedTuningItem> locked = attachments->GetLockedPairs();
    // The random pick below needs at least one entry.
    if (locked.empty()) {
        engine::LogInfo("There is nothing left to unlock");
        return;
    }

    auto& car = _saveService->GetData<game::CarSavable>();
    car.Value().CurrentCar().AddNewTuning(core::GeneralExtensions::GetRandom(locked));
    _saveService->SaveData(car);
    car.NotifyChanges();
}

} // namespace devtools
