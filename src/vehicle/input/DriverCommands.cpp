/*
 * The input manager's events are turned into calls or flag changes on the vehicle's engine,
 * gearbox, stability aids and lights. Each subscription goes through Obey, which checks on arrival
 * that the player is in control, finds the part, runs the action and shows the text it returns if
 * the debugger setting is on. The functions for each group of commands only pair events with
 * actions, so a new command needs one more pairing there.
 */
#include "vehicle/input/DriverCommands.h"

#include <string>

#include <fmt/core.h>

#include "engine/assets/EnumNames.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/aids/Drovik_Stability.h"
#include "vehicle/drivetrain/Drovik_Engine.h"
#include "vehicle/drivetrain/Drovik_Gearbox.h"
#include "vehicle/input/Drovik_Input.h"
#include "vehicle/input/Drovik_InputManager.h"
#include "vehicle/services/Drovik_Events.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/visuals/Drovik_Lights.h"

namespace vehicle {

using Root = Drovik_MainComponent;

namespace {

/// Runs `action` on one part of the vehicle for each `command`. It returns the informer's text.
template <class Part, class Action, class... Args>
void Obey(Drovik_Input& input, engine::Event<Args...>& command, Part* (Root::*findPart)() const,
          Action action) {
    // The handler outlives this call, so it holds copies of findPart and action. It holds `input`
    // by reference, which must therefore live as long as the subscription.
    command.Subscribe(&input, [&input, findPart, action](Args... args) {
        // Checked for each command and not when subscribing, because control can change hands at
        // any time.
        if (!input.IsActiveAndEnabled() || !input.CarController().IsControllableByPlayer()) {
            return;
        }

        // The part is looked up anew each time, and a vehicle without it ignores the command
        // silently.
        if (Part* part = (input.CarController().*findPart)()) {
            // The action runs whether or not its text is shown. The text names the request, not
            // its outcome: "Shifted Up" also appears in the top gear, where ShiftUp does nothing.
            const std::string text = action(*part, args...);
            if (Drovik_Settings::Instance().useInputDebugger) {
                Drovik_Events::Instance().OnDrovikUIInformer.Invoke(text);
            }
        }
    });
}

std::string Switched(std::string_view label, bool state) {
    return fmt::format("Switched {} To {}", label, state ? "True" : "False");
}

// Flags comes from the member pointer, so a flag of StabilitySpec yields an action on that base,
// which also accepts the derived part. The label is kept as a view and must outlive the
// subscription, as a string literal does.
template <class Flags>
auto Toggle(bool Flags::*flag, std::string_view label) {
    return [flag, label](Flags& part) {
        // Flipped before the text is made, so a flag that was off reports True.
        part.*flag = !(part.*flag);
        return Switched(label, part.*flag);
    };
}

void ObeyEngineCommands(Drovik_Input& input, Drovik_InputManager& manager) {
    Obey(input, manager.OnStartEngine, &Root::Engine, [](Drovik_Engine& motor) {
        motor.StartEngine();
        return "Starting Engine";
    });
    Obey(input, manager.OnStopEngine, &Root::Engine, [](Drovik_Engine& motor) {
        // Read before StopEngine clears it, or the text would always be the second one.
        const bool wasRunning = motor.engineRunning;
        motor.StopEngine();
        return wasRunning ? "Stopped Engine" : "Killing Engine";
    });
}

void ObeyGearCommands(Drovik_Input& input, Drovik_InputManager& manager) {
    // The command is a generic parameter because the gear events carry different arguments.
    const auto obey = [&input](auto& command, auto action) {
        Obey(input, command, &Root::Gearbox, action);
    };

    obey(manager.OnGearShiftedUp, [](Drovik_Gearbox& gearbox) {
        gearbox.ShiftUp();
        return "Shifted Up";
    });
    obey(manager.OnGearShiftedDown, [](Drovik_Gearbox& gearbox) {
        gearbox.ShiftDown();
        return "Shifted Down";
    });
    // The number is an index: 0 is first gear and -1 reverse, and the text shows it unchanged.
    obey(manager.OnGearShiftedTo, [](Drovik_Gearbox& gearbox, int gear) {
        gearbox.ShiftToGear(gear);
        return fmt::format("Shifted To: {}", gear);
    });
    obey(manager.OnGearShiftedToN, [](Drovik_Gearbox& gearbox) {
        gearbox.ShiftToN();
        // ShiftToN works both ways, so the text has to be taken from the state it leaves.
        return gearbox.gearState == GearState::Neutral ? "Shifted To N" : "Shifted From N";
    });
    obey(manager.OnGearToggle, [](Drovik_Gearbox& gearbox, TransmissionType type) {
        gearbox.transmissionType = type;
        return fmt::format("Automatic Gearbox = {}", engine::EnumName(type));
    });
    obey(manager.OnAutomaticGear, [](Drovik_Gearbox& gearbox, SemiAutomaticDNRPGear gear) {
        // The selector counts only under this type, so both are set together. The gearbox takes up
        // the new position in its next physics step, unless its gear is overridden.
        gearbox.transmissionType = TransmissionType::Automatic_DNRP;
        gearbox.automaticGearSelector = gear;
        return fmt::format("Automatic Gearbox = {}", engine::EnumName(gear));
    });
}

void ObeyAidCommands(Drovik_Input& input, Drovik_InputManager& manager) {
    const auto toggle = [&input](auto& command, auto flag, std::string_view label) {
        Obey(input, command, &Root::Stability, Toggle(flag, label));
    };

    toggle(manager.OnSteeringHelper, &StabilitySpec::steeringHelper, "Steering Helper");
    toggle(manager.OnTractionHelper, &StabilitySpec::tractionHelper, "Traction Helper");
    toggle(manager.OnAngularDragHelper, &StabilitySpec::angularDragHelper, "Angular Drag Helper");
    toggle(manager.OnABS, &StabilitySpec::ABS, "ABS");
    toggle(manager.OnESP, &StabilitySpec::ESP, "ESP");
    toggle(manager.OnTCS, &StabilitySpec::TCS, "TCS");
}

void ObeyLightCommands(Drovik_Input& input, Drovik_InputManager& manager) {
    const auto toggle = [&input](auto& command, auto flag, std::string_view label) {
        Obey(input, command, &Root::Lights, Toggle(flag, label));
    };

    toggle(manager.OnPressedLowBeamLights, &Drovik_Lights::lowBeamHeadlights, "Low Beam Lights");
    toggle(manager.OnPressedLeftIndicatorLights, &Drovik_Lights::indicatorsLeft, "Left Indicators");
    toggle(manager.OnPressedRightIndicatorLights, &Drovik_Lights::indicatorsRight,
           "Right Indicators");
    // The three indicator flags flip independently here; switching one on does not clear the
    // others.
    toggle(manager.OnPressedIndicatorLights, &Drovik_Lights::indicatorsAll, "All Indicators");

    // Unlike the toggles, this command brings the wanted state with it, so repeating it changes
    // nothing.
    Obey(input, manager.OnPressedHighBeamLights, &Root::Lights,
         [](Drovik_Lights& lights, bool state) {
             lights.highBeamHeadlights = state;
             return Switched("High Beam Lights", state);
         });
}

} // namespace

void ObeyDriverCommands(Drovik_Input& input, Drovik_InputManager& manager) {
    ObeyEngineCommands(input, manager);
    ObeyGearCommands(input, manager);
    ObeyAidCommands(input, manager);
    ObeyLightCommands(input, manager);
}

} // namespace vehicle
