#pragma once

#include "engine/input/InputActions.h"

namespace vehicle {

/// The kit's controls, from config/vehicle/input_actions.json.
struct Drovik_InputActions {
    /// The run's copy, with whatever the player has rebound.
    [[nodiscard]] static engine::InputActions& Instance();
};

/// Keeps the player's own key bindings in the preferences.
struct Drovik_RebindSaveLoad {
    static void Save();

    /// Leaves the bindings alone when none are stored.
    static void Load();
};

} // namespace vehicle
