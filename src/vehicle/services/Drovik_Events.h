#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Runtime.h"

namespace engine {
struct Collision;
}

namespace vehicle {

class Drovik_CarController;

/// The kit's run-wide notifications.
struct Drovik_Events {
    [[nodiscard]] static Drovik_Events& Instance() { return engine::PerRun<Drovik_Events>(); }

    /// A vehicle's root was enabled, or disabled.
    engine::Event<Drovik_CarController&> OnDrovikSpawned;
    engine::Event<Drovik_CarController&> OnDrovikDestroyed;

    /// When a contact begins, and for each step that it lasts.
    engine::Event<Drovik_CarController&, const engine::Collision&> OnDrovikCollision;

    /// A line that tells the player what a command did.
    engine::Event<const std::string&> OnDrovikUIInformer;

    /// Makes every enabled vehicle take the selected behaviour preset.
    engine::Event<> OnBehaviorChanged;

    /// Another vehicle has become the player's.
    engine::Event<> OnVehicleChanged;
    engine::Event<Drovik_CarController&> OnVehicleChangedToVehicle;
};

} // namespace vehicle
