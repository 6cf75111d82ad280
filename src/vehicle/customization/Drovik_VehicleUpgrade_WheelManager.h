#pragma once

#include <string>
#include <vector>

#include "vehicle/customization/Drovik_UpgradeComponent.h"

namespace engine {
struct ModelNode;
class WheelCollider;
} // namespace engine

namespace vehicle {

/// The wheels that any car can be given, from config/vehicle/changable_wheels.json.
struct Drovik_ChangableWheels {
    [[nodiscard]] static const Drovik_ChangableWheels& Instance();

    std::string model;

    /// Nodes of the model: each a right-hand wheel around the origin, with its axle along x.
    std::vector<std::string> wheels;
};
BOOST_DESCRIBE_STRUCT(Drovik_ChangableWheels, (), (model, wheels))

class Drovik_VehicleUpgrade_WheelManager final : public Drovik_UpgradeComponent {
public:
    void Initialize() override;
    void Restore() override;
    void WriteTo(Drovik_CustomizationLoadout& loadout) const override {
        loadout.wheel = wheelIndex;
    }

    /// An index that Drovik_ChangableWheels lacks is logged and changes nothing.
    void UpdateWheel(int index);

    /// Returns whether there is such a wheel.
    bool UpdateWheelWithoutSave(int index);

    /// Puts `wheel` on every hub. With `applyRadius` the physics wheels take its size.
    void ChangeWheels(const engine::ModelNode& wheel, bool applyRadius);

    int wheelIndex = NOTHING_CHOSEN;

    /// The models that the car came with, while others stand in for them.
    std::vector<engine::Handle<engine::SceneObject>> defaultWheelObj;

private:
    struct FittedWheel {
        engine::Handle<engine::SceneObject> model;
        engine::Handle<engine::WheelCollider> collider;
        float defaultRadius = 0;
    };

    void RemoveFittedWheels();

    std::vector<FittedWheel> _fitted;
};

} // namespace vehicle
