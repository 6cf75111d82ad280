#pragma once

#include "engine/async/Task.h"
#include "highway/player/Vexar_Player.h"

namespace game {

/// The player's car, as the game modes stop and start it.
class CarPlayerActor final : public highway::Vexar_Player {
public:
    /// Stops the car dead. It takes no input until StartEngine.
    void FullStop();

    void StartEngine();

    /// Stops the engine at once, and turns the key again two frames later.
    engine::Task<> RestartEngine();
};

} // namespace game
