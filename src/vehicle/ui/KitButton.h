#pragma once

#include "engine/scene/Component.h"

namespace vehicle {

class Drovik_CarController;

/// The vehicle that the kit's widgets act on, or null.
[[nodiscard]] Drovik_CarController* PlayerVehicle();

/// Answers the Button on the same object, for as long as it is enabled itself.
class KitButton : public engine::Component {
public:
    virtual void OnClick() = 0;

private:
    void OnCreate() override;
};

} // namespace vehicle
