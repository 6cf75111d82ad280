#pragma once

#include "engine/scene/Component.h"

namespace vehicle {

class Drovik_WheelCollider;

/// Keeps a brake caliper on its wheel: it steers and leans with the wheel, but does not spin. The
/// caliper's origin is the wheel's centre.
class Drovik_Caliper final : public engine::Component {
public:
    engine::Handle<Drovik_WheelCollider> wheelCollider;

    /// Off for a wheel that is only shown, somewhere else than the one that the vehicle runs on.
    bool followsHub = true;

private:
    void OnCreate() override;
    void OnLateFrame() override;
};

} // namespace vehicle
