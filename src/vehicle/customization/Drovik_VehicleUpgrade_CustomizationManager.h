#pragma once

#include <optional>

#include "vehicle/customization/Drovik_UpgradeComponent.h"

namespace vehicle {

/// Sets a car's suspension, cambers, shifting and driving aids. The record's suspension targets,
/// nitrous switch and colours are stored but have no effect.
class Drovik_VehicleUpgrade_CustomizationManager final : public Drovik_UpgradeComponent {
public:
    void Initialize() override;
    void Restore() override { Apply(FactoryData()); }
    void WriteTo(Drovik_CustomizationLoadout& loadout) const override;

    void Customize(const Drovik_CustomizationData& data);

    /// What the car has now.
    Drovik_CustomizationData customizationData;

private:
    /// The car's own values, as they were before the first change.
    [[nodiscard]] const Drovik_CustomizationData& FactoryData();
    void Apply(const Drovik_CustomizationData& data);

    std::optional<Drovik_CustomizationData> _factoryData;
};

} // namespace vehicle
