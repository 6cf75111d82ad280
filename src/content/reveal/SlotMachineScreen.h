#pragma once

#include "engine/ui/Button.h"
#include "game/reveal/SlotMachine.h"

namespace content {

struct SlotMachineView {
    game::SlotMachine& slotMachine;
    engine::Button& spinButton;
};

/// The reveal scene's screen: the machine in the upper half, above the stage, and its button.
SlotMachineView AddSlotMachineScreen();

} // namespace content
