#pragma once

#include "devtools/panel/ICheatCommands.h"
#include "engine/scene/Component.h"

namespace devtools {

/// Runs the game slower or faster, until the next scene switch.
class SpeedCheats final : public engine::Component, public ICheatCommands {
public:
    static constexpr const char* SPEED = "FPS Speed";

    CHEAT_COMMAND(Speed_1, "5 fps", SPEED) { SetFPS(5); }
    CHEAT_COMMAND(Speed_2, "20 fps", SPEED) { SetFPS(20); }
    CHEAT_COMMAND(Speed_3, "60 fps", SPEED) { SetFPS(60); }
    CHEAT_COMMAND(Speed_4, "120 fps", SPEED) { SetFPS(120); }

    /// Plays `value` frames' worth of game in a second, at a steady 60 frames a second.
    static void SetFPS(int value);
};

} // namespace devtools
