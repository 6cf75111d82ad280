#pragma once

#include "devtools/panel/ICheatCommands.h"
#include "engine/scene/Component.h"

namespace devtools {

/// The place for commands on the player's car. Its one command has no effect.
class PlayerCarDebug final : public engine::Component, public ICheatCommands {
public:
    static constexpr const char* PLAYER_CAR = "Player car";

    CHEAT_COMMAND(Respawn, "Respawn", PLAYER_CAR) {}
};

} // namespace devtools
