#pragma once

#include "engine/scene/Find.h"

namespace vehicle {

/// Where a scene's on-screen pedals and steering leave their positions. The input manager reads
/// them in place of the keys while the settings enable the mobile controller.
class Drovik_MobileInputs final : public engine::Component {
public:
    /// Null when the scene has no such controls.
    [[nodiscard]] static Drovik_MobileInputs* Instance() {
        return engine::FindInstance<Drovik_MobileInputs>();
    }

    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float ebrakeInput = 0;
    float nosInput = 0;
};

} // namespace vehicle
