#pragma once

#include <optional>
#include <vector>

#include "vehicle/customization/Drovik_UpgradeComponent.h"

namespace engine {
class MeshRenderer;
}

// Parts that are built into the car, of which at most one of a kind is shown.
namespace vehicle {

class Drovik_VehicleUpgrade_Spoiler final : public engine::Component {
public:
    /// UNPAINTED brings back its own colour.
    void UpdatePaint(engine::Color color);

    engine::Handle<engine::MeshRenderer> bodyRenderer;

    /// The place of the material that takes the paint; -1 for none.
    int index = -1;

private:
    std::optional<engine::Color> _ownColor;
};

class Drovik_VehicleUpgrade_SpoilerManager final : public Drovik_UpgradeComponent {
public:
    void Initialize() override;
    void Restore() override { UpgradeWithoutSave(NOTHING_CHOSEN); }
    void WriteTo(Drovik_CustomizationLoadout& loadout) const override;

    void Upgrade(int index);
    void UpgradeWithoutSave(int index);
    void Paint(engine::Color color) const;

    std::vector<engine::Handle<Drovik_VehicleUpgrade_Spoiler>> spoilers;
    int spoilerIndex = NOTHING_CHOSEN;

    /// The spoilers take the body's colour.
    bool paintSpoilers = true;
};

/// Marks a light bar, so that the road can tell a police car.
class Drovik_VehicleUpgrade_Siren final : public engine::Component {};

class Drovik_VehicleUpgrade_SirenManager final : public Drovik_UpgradeComponent {
public:
    void Initialize() override { UpgradeWithoutSave(Loadout().siren); }
    void Restore() override { UpgradeWithoutSave(NOTHING_CHOSEN); }
    void WriteTo(Drovik_CustomizationLoadout& loadout) const override;

    void Upgrade(int index);
    void UpgradeWithoutSave(int index);

    std::vector<engine::Handle<Drovik_VehicleUpgrade_Siren>> sirens;
    int sirenIndex = NOTHING_CHOSEN;
};

} // namespace vehicle
