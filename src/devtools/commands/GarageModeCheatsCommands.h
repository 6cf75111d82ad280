/*
 * Declares a single command that grants a locked part, working on two services that are handed in
 * through Constructor.
 */
#pragma once

#include "core/save/ISaveService.h"
#include "devtools/panel/ICheatCommands.h"
#include "engine/scene/Component.h"
#include "game/car/IPlayerCarService.h"

namespace devtools {

/// Hands out tuning parts as a chest would.
class GarageModeCheatsCommands final : public engine::Component, public ICheatCommands {
public:
    static constexpr const char* UNLOCKS = "Unlocks";

    void Constructor(core::ISaveService& saveService, game::IPlayerCarService& carService);

    // The method ignores its argument, so "Add" only serves as text to display.
    CHEAT_COMMAND(UnlockRandomFromChest, "Add", UNLOCKS);

private:
    // Neither pointer is owned, and both are null until Constructor has run.
    core::ISaveService* _saveService = nullptr;
    game::IPlayerCarService* _carService = nullptr;
};

} // namespace devtools
