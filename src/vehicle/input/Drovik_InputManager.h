#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "vehicle/drivetrain/DrivetrainModes.h"
#include "vehicle/input/Drovik_Inputs.h"

namespace vehicle {

/// Holds the record that every player's vehicle reads, and announces the driver's one-off commands.
/// It fills both from the keys or the on-screen controls, unless the game has installed a record of
/// its own. It lives for the whole run.
class Drovik_InputManager final : public engine::Component {
public:
    /// Made on first use.
    [[nodiscard]] static Drovik_InputManager& Instance();

    /// From now on the vehicles read this record, and the devices are ignored.
    void OverrideInputs(std::shared_ptr<Drovik_Inputs> overriddenInputs);
    void DisableOverrideInputs() { _overrideInputs = false; }

    /// Never null.
    [[nodiscard]] const std::shared_ptr<Drovik_Inputs>& GetInputs() const { return _inputs; }

    // The commands, as on-screen buttons give them. Each raises its event below.
    void GearShiftUp() const { OnGearShiftedUp.Invoke(); }
    void GearShiftDown() const { OnGearShiftedDown.Invoke(); }
    void GearShiftToN() const { OnGearShiftedToN.Invoke(); }
    void ToggleGear(TransmissionType type) const { OnGearToggle.Invoke(type); }
    void AutomaticGear(SemiAutomaticDNRPGear gear) const { OnAutomaticGear.Invoke(gear); }
    void ChangeCamera() const { OnChangedCamera.Invoke(); }
    void LookBackCamera(bool state) const { OnLookBackCamera.Invoke(state); }
    void HoldOrbitCamera(bool state) const { OnHoldOrbitCamera.Invoke(state); }
    void LowBeamHeadlights() const { OnPressedLowBeamLights.Invoke(); }
    void HighBeamHeadlights(bool state) const { OnPressedHighBeamLights.Invoke(state); }
    void IndicatorLeftlights() const { OnPressedLeftIndicatorLights.Invoke(); }
    void IndicatorRightlights() const { OnPressedRightIndicatorLights.Invoke(); }
    void Indicatorlights() const { OnPressedIndicatorLights.Invoke(); }
    void StartEngine() const { OnStartEngine.Invoke(); }
    void StopEngine() const { OnStopEngine.Invoke(); }
    void SteeringHelper() const { OnSteeringHelper.Invoke(); }
    void TractionHelper() const { OnTractionHelper.Invoke(); }
    void AngularDragHelper() const { OnAngularDragHelper.Invoke(); }
    void ABS() const { OnABS.Invoke(); }
    void ESP() const { OnESP.Invoke(); }
    void TCS() const { OnTCS.Invoke(); }
    void Record() const { OnRecord.Invoke(); }
    void Replay() const { OnReplay.Invoke(); }
    void TrailDetach() const { OnTrailerDetach.Invoke(); }
    void Options() const { OnOptions.Invoke(); }

    engine::Event<> OnGearShiftedUp;
    engine::Event<> OnGearShiftedDown;
    engine::Event<int> OnGearShiftedTo;
    engine::Event<> OnGearShiftedToN;
    engine::Event<TransmissionType> OnGearToggle;
    engine::Event<SemiAutomaticDNRPGear> OnAutomaticGear;
    engine::Event<> OnChangedCamera;
    engine::Event<bool> OnLookBackCamera;
    engine::Event<bool> OnHoldOrbitCamera;
    engine::Event<> OnPressedLowBeamLights;
    engine::Event<bool> OnPressedHighBeamLights;
    engine::Event<> OnPressedLeftIndicatorLights;
    engine::Event<> OnPressedRightIndicatorLights;
    engine::Event<> OnPressedIndicatorLights;
    engine::Event<> OnStartEngine;
    engine::Event<> OnStopEngine;
    engine::Event<> OnSteeringHelper;
    engine::Event<> OnTractionHelper;
    engine::Event<> OnAngularDragHelper;
    engine::Event<> OnABS;
    engine::Event<> OnESP;
    engine::Event<> OnTCS;
    engine::Event<> OnRecord;
    engine::Event<> OnReplay;
    engine::Event<> OnTrailerDetach;
    engine::Event<> OnOptions;

    /// Before the vehicles, so that a key acts in the frame in which it is pressed.
    [[nodiscard]] int ExecutionOrder() const override { return -20; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void MobileInputs();
    void KeyboardInputs();
    void LegacyInputs();
    void AnnouncePresses();
    void AnnounceHolds();
    void AnnounceGearKeys();

    std::shared_ptr<Drovik_Inputs> _inputs = std::make_shared<Drovik_Inputs>();
    bool _overrideInputs = false;
};

} // namespace vehicle
