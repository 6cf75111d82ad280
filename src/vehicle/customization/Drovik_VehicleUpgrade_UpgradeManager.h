/*
 * Offers the five performance upgrades as levels that can be raised, read, and exchanged with a
 * loadout. The manager holds no level itself: the parts do, which is why methods that change
 * levels can be const. The shortcuts such as UpgradeEngine go through Upgrade and so commit as
 * well.
 */
#pragma once

#include "vehicle/customization/Drovik_UpgradeComponent.h"
#include "vehicle/customization/PerformanceUpgrades.h"

namespace vehicle {

// PartOf uses these values as indices, so a change of order or a new entry has to be made there
// too.
enum class UpgradeClass { Engine, Handling, Brake, Speed, NOS };

/// Raises a car's performance upgrades a level at a time. It makes those that it lacks below
/// itself.
class Drovik_VehicleUpgrade_UpgradeManager final : public Drovik_UpgradeComponent {
public:
    void Initialize() override { Apply(Loadout()); }
    void Restore() override { Apply({}); }
    void WriteTo(Drovik_CustomizationLoadout& loadout) const override;

    /// One level up, unless it is at its highest.
    void Upgrade(UpgradeClass upgradeClass);
    // Leaves the loadout behind the parts until the next Refresh or Commit.
    void UpgradeWithoutSave(UpgradeClass upgradeClass) const;

    [[nodiscard]] PerformanceUpgrade& PartOf(UpgradeClass upgradeClass) const;

    void UpgradeEngine() { Upgrade(UpgradeClass::Engine); }
    void UpgradeHandling() { Upgrade(UpgradeClass::Handling); }
    void UpgradeBrake() { Upgrade(UpgradeClass::Brake); }
    void UpgradeSpeed() { Upgrade(UpgradeClass::Speed); }
    void UpgradeNOS() { Upgrade(UpgradeClass::NOS); }

    [[nodiscard]] Drovik_VehicleUpgrade_Engine& Engine() const;
    [[nodiscard]] Drovik_VehicleUpgrade_Handling& Handling() const;
    [[nodiscard]] Drovik_VehicleUpgrade_Brake& Brake() const;
    [[nodiscard]] Drovik_VehicleUpgrade_Speed& Speed() const;
    [[nodiscard]] Drovik_VehicleUpgrade_NOS& NOS() const;

    // Creates the part if it is missing; a new one starts at level 0.
    [[nodiscard]] int EngineLevel() const { return Engine().Level(); }
    [[nodiscard]] int HandlingLevel() const { return Handling().Level(); }
    [[nodiscard]] int BrakeLevel() const { return Brake().Level(); }
    [[nodiscard]] int SpeedLevel() const { return Speed().Level(); }
    [[nodiscard]] int NOSLevel() const { return NOS().Level(); }

private:
    void Apply(const Drovik_CustomizationLoadout& loadout) const;
};

} // namespace vehicle
