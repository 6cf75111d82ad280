#pragma once

#include <memory>
#include <vector>

#include "vehicle/Drovik_Component.h"
#include "vehicle/customization/Drovik_UpgradeComponent.h"

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace vehicle {

/// Colours one of the body's materials wherever this vehicle uses it, and on no other vehicle.
class Drovik_VehicleUpgrade_Paint final : public Drovik_Component {
public:
    void UpdatePaint(engine::Color color);

    /// As the model shares it. It keeps the factory colour.
    std::shared_ptr<engine::Material> bodyMaterial;

private:
    struct Surface {
        engine::Handle<engine::MeshRenderer> renderer;
        int index = 0;
    };

    void FindSurfaces();

    std::vector<Surface> _surfaces;
};

class Drovik_VehicleUpgrade_PaintManager final : public Drovik_UpgradeComponent {
public:
    void Initialize() override;
    void Restore() override;
    void WriteTo(Drovik_CustomizationLoadout& loadout) const override { loadout.paint = color; }

    void Paint(engine::Color newColor);
    void PaintWithoutSave(engine::Color newColor);

    std::vector<engine::Handle<Drovik_VehicleUpgrade_Paint>> paints;
    engine::Color color = UNPAINTED;
};

} // namespace vehicle
