#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/async/Task.h"
#include "vehicle/Drovik_Component.h"
#include "vehicle/drivetrain/DrivetrainModes.h"
#include "vehicle/drivetrain/Drovik_Output.h"

namespace vehicle {

/// The usual ratios of a gearbox with one to eight gears; zeroes for any other count.
[[nodiscard]] std::vector<float> StandardGearRatios(int totalGears);

struct GearboxSpec {
    /// First gear first; at least one.
    std::vector<float> gearRatios = StandardGearRatios(6);
    TransmissionType transmissionType = TransmissionType::Automatic;
    GearState defaultGearState = GearState::InForwardGear;

    /// Seconds spent in neutral for each shift.
    float shiftingTime = 0.2F;

    /// Keeps automatic shifts about a second apart.
    bool dontShiftTimer = true;

    /// The share of a gear's part of the speed range at which it is left.
    float shiftThreshold = 0.8F;
    float shiftUpRPM = 5500;
    float shiftDownRPM = 2750;
};
BOOST_DESCRIBE_STRUCT(GearboxSpec, (),
                      (gearRatios, transmissionType, defaultGearState, shiftingTime, dontShiftTimer,
                       shiftThreshold, shiftUpRPM, shiftDownRPM))

/// Multiplies the torque by the current gear's ratio and, unless it is manual, chooses the gear.
/// A request to shift is ignored while a shift is under way.
class Drovik_Gearbox final : public Drovik_Component, public GearboxSpec {
public:
    static constexpr int REVERSE = -1;

    explicit Drovik_Gearbox(const GearboxSpec& spec = {}) : GearboxSpec(spec) {}

    void ReceiveOutput(Drovik_Output output) { receivedTorqueAsNM = output.NM; }

    void ShiftUp();

    /// From first gear this goes into reverse.
    void ShiftDown();

    /// Refused above 20 km/h.
    void ShiftReverse();

    /// Into neutral, or out of it.
    void ShiftToN();

    /// REVERSE, or a forward gear, which is clamped to those that exist.
    void ShiftToGear(int gear);

    /// At once, with no time in neutral.
    void OverrideGear(int targetGear, bool RGear, bool NGear);

    void InitGears(int totalGears) { gearRatios = StandardGearRatios(totalGears); }
    void Reload() override;

    [[nodiscard]] float CurrentRatio() const { return gearRatios.at(currentGear); }

    /// For each gear, the km/h from which the automatic leaves it.
    [[nodiscard]] std::vector<float> FindTargetSpeed();

    /// The lowest gear whose target speed lies above the vehicle's; first gear when none does.
    [[nodiscard]] int FindEligibleGear();

    /// For each gear, the output revolutions at the engine's limit.
    [[nodiscard]] std::vector<float> GearRPMs();

    /// The gear is set from outside, through OverrideGear.
    bool overrideGear = false;
    bool forceToNGear = false;
    bool forceToRGear = false;
    SemiAutomaticDNRPGear automaticGearSelector = SemiAutomaticDNRPGear::D;

    /// 0 is first gear.
    int currentGear = 0;
    GearState gearState = GearState::InForwardGear;
    bool shiftingNow = false;

    /// 0 in park and neutral, else 1.
    float gearInput = 0;

    float receivedTorqueAsNM = 0;
    float producedTorqueAsNM = 0;

    /// Its receivers share the torque equally.
    Drovik_Event_Output outputEvent;

private:
    void Register(Drovik_CarController& root) override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void SelectGear();
    void AutomaticTransmission();
    engine::Task<> ShiftTo(int gear);

    [[nodiscard]] int GearCount() const { return static_cast<int>(gearRatios.size()); }
    [[nodiscard]] float TargetSpeed(int gear);
    [[nodiscard]] bool SelectorAllows(SemiAutomaticDNRPGear position) const;

    /// Seconds until the automatic may shift again.
    float _lastTimeShifted = 0;
    engine::Task<> _shift;
};

} // namespace vehicle
