#pragma once

#include "engine/scene/Find.h"

namespace vehicle {

class Drovik_UIController;

/// Gathers the positions of a scene's on-screen pedals and steering. The input manager reads
/// them in place of the keys while the settings enable the mobile controller.
class Drovik_MobileInputs final : public engine::Component {
public:
    using Pedal = engine::Handle<Drovik_UIController>;

    /// Null when the scene has no such controls.
    [[nodiscard]] static Drovik_MobileInputs* Instance() {
        return engine::FindInstance<Drovik_MobileInputs>();
    }

    // Each is optional.
    Pedal throttle;
    Pedal brake;
    Pedal left;
    Pedal right;
    Pedal ebrake;
    Pedal nos;

    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float ebrakeInput = 0;
    float nosInput = 0;

private:
    void OnFrame() override;
};

} // namespace vehicle
