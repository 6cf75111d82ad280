#pragma once

#include "vehicle/Drovik_Component.h"

namespace vehicle {

/// One way in which a car gets better by levels. Level 0 is the car as it came.
class PerformanceUpgrade : public engine::Component, public IDrovik_UpgradeComponent {
public:
    void Initialize(Drovik_CarController& connectedCarController) override;

    [[nodiscard]] int Level() const { return _level; }

    /// Clamps it to the levels that there are, and applies it.
    void SetLevel(int level);

    [[nodiscard]] virtual int MaxLevel() const { return 5; }

    /// What the highest level multiplies the car's own figure by.
    float efficiency = 1.2F;

protected:
    /// From 0 to 1.
    [[nodiscard]] float Progress() const;

    /// The figure for this level. `original` is taken from `current` the first time.
    [[nodiscard]] float Scaled(float& original, float current, float topFactor) const;

    /// Logs that the vehicle lacks what is to be improved, and disables the upgrade.
    void GiveUp(std::string_view message);

private:
    virtual void Apply(Drovik_CarController& car) = 0;

    engine::Handle<Drovik_CarController> _carController;
    int _level = 0;
};

/// More torque.
class Drovik_VehicleUpgrade_Engine final : public PerformanceUpgrade {
public:
    float defEngine = 0;

private:
    void Apply(Drovik_CarController& car) override;
};

/// Stronger traction and steering helpers.
class Drovik_VehicleUpgrade_Handling final : public PerformanceUpgrade {
public:
    float defHandling = 0;
    float defSteering = 0;

private:
    void Apply(Drovik_CarController& car) override;
};

/// More brake torque, the same on every axle.
class Drovik_VehicleUpgrade_Brake final : public PerformanceUpgrade {
public:
    float defBrake = 0;

private:
    void Apply(Drovik_CarController& car) override;
};

/// A longer final drive, for a higher top speed.
class Drovik_VehicleUpgrade_Speed final : public PerformanceUpgrade {
public:
    float defRatio = 0;

private:
    void Apply(Drovik_CarController& car) override;
};

/// Switches the car's nitrous on.
class Drovik_VehicleUpgrade_NOS final : public PerformanceUpgrade {
public:
    [[nodiscard]] int MaxLevel() const override { return 1; }

private:
    void Apply(Drovik_CarController& car) override;
};

} // namespace vehicle
