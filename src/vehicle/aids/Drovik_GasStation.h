#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace vehicle {

/// Fills the tank of any vehicle that stands in the trigger on the same object.
class Drovik_GasStation final : public engine::Component {
public:
    /// Litres a second.
    float refillSpeed = 1;

private:
    void OnCreate() override;
    void Serve(const engine::Collider& visitor) const;
};

} // namespace vehicle
