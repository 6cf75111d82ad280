/*
 * Fills the shared input record each frame from one source and turns key presses into events. The
 * settings choose the source: the on-screen controls come first, then the newer set of named
 * actions, then the legacy set. Polling the keys for commands happens only on the middle path;
 * on-screen buttons raise the same events through the public methods. While a record is installed
 * from outside, the frame ends at once, so neither the record nor the polled events are touched.
 */
#include "vehicle/input/Drovik_InputManager.h"

#include "engine/scene/Find.h"
#include "vehicle/drivetrain/Drovik_Gearbox.h"
#include "vehicle/input/Drovik_InputActions.h"
#include "vehicle/input/Drovik_MobileInputs.h"
#include "vehicle/services/Drovik_Settings.h"

namespace vehicle {

namespace {

/// Asked for when a gear key is let go; the gearbox makes first gear of it.
constexpr int RELEASED_GEAR = -2;

// Looks the action up by name on each call, so every name used below has to match an entry in the
// config.
const engine::InputAction& Action(std::string_view name) {
    return Drovik_InputActions::Instance().Find(name);
}

} // namespace

Drovik_InputManager& Drovik_InputManager::Instance() {
    return engine::FindOrCreateInstance<Drovik_InputManager>();
}

void Drovik_InputManager::OverrideInputs(std::shared_ptr<Drovik_Inputs> overriddenInputs) {
    // A null argument becomes a fresh record, which keeps GetInputs from ever returning null. The
    // caller may hold on to its pointer and go on writing to the record.
    _inputs = overriddenInputs ? std::move(overriddenInputs) : std::make_shared<Drovik_Inputs>();
    _overrideInputs = true;
}

void Drovik_InputManager::OnCreate() {
    // The event subscriptions and an installed record live in this component, so it has to outlast
    // a change of scene.
    Object().KeepAcrossScenes();
}

void Drovik_InputManager::OnFrame() {
    if (_overrideInputs) {
        return;
    }

    const Drovik_Settings& settings = Drovik_Settings::Instance();
    if (settings.mobileControllerEnabled) {
        MobileInputs();
    } else if (settings.useNewInputSystem) {
        KeyboardInputs();
        AnnouncePresses();
        AnnounceHolds();
        AnnounceGearKeys();
    } else {
        LegacyInputs();
    }
}

// Writes field by field because the on-screen controls supply no clutch or pointer motion. Those
// fields keep what they held, and so does the whole record when the scene has no such controls.
void Drovik_InputManager::MobileInputs() {
    if (const Drovik_MobileInputs* controls = Drovik_MobileInputs::Instance()) {
        _inputs->throttleInput = controls->throttleInput;
        _inputs->brakeInput = controls->brakeInput;
        _inputs->steerInput = controls->steerInput;
        _inputs->handbrakeInput = controls->ebrakeInput;
        _inputs->nosInput = controls->nosInput;
    }
}

// Assigns through the pointer and does not replace it, so whoever shares the record sees the new
// values. A field left out of the list would fall back to its default of zero.
void Drovik_InputManager::KeyboardInputs() {
    *_inputs = {.throttleInput = Action("Throttle").Value(),
                .brakeInput = Action("Brake").Value(),
                .steerInput = Action("Steering").Value(),
                .handbrakeInput = Action("Handbrake").Value(),
                .clutchInput = Action("Clutch").Value(),
                .nosInput = Action("Nos").Value(),
                .mouseInput = {Action("Orbit X").Value(), Action("Orbit Y").Value()}};
}

void Drovik_InputManager::LegacyInputs() {
    *_inputs = {.throttleInput = Action("Drovik_Throttle").Value(),
                .brakeInput = Action("Drovik_Brake").Value(),
                .steerInput = Action("Drovik_Steering").Value(),
                .handbrakeInput = Action("Drovik_Handbrake").Value(),
                .clutchInput = Action("Drovik_Clutch").Value(),
                .nosInput = Action("Drovik_Nos").Value(),
                .mouseInput = {Action("Mouse X").Value(), Action("Mouse Y").Value()}};
}

void Drovik_InputManager::AnnouncePresses() {
    // The pairs hold references because the subscribers are registered on the member events.
    // Commands pressed in the same frame are raised in the order of this table.
    const std::pair<std::string_view, const engine::Event<>&> commands[] = {
        {"Gear Up", OnGearShiftedUp},
        {"Gear Down", OnGearShiftedDown},
        {"Neutral", OnGearShiftedToN},
        {"Change Camera", OnChangedCamera},
        {"Low Beam", OnPressedLowBeamLights},
        {"Left Indicator", OnPressedLeftIndicatorLights},
        {"Right Indicator", OnPressedRightIndicatorLights},
        {"Hazard Lights", OnPressedIndicatorLights},
        {"Start Engine", OnStartEngine},
        {"Stop Engine", OnStopEngine},
        {"Steering Helper", OnSteeringHelper},
        {"Traction Helper", OnTractionHelper},
        {"Angular Drag Helper", OnAngularDragHelper},
        {"ABS", OnABS},
        {"ESP", OnESP},
        {"TCS", OnTCS},
        {"Record", OnRecord},
        {"Replay", OnReplay},
        {"Trailer Detach", OnTrailerDetach},
    };

    for (const auto& [name, command] : commands) {
        if (Action(name).WasPerformed()) {
            command.Invoke();
        }
    }
}

void Drovik_InputManager::AnnounceHolds() {
    const std::pair<std::string_view, const engine::Event<bool>&> commands[] = {
        {"Look Back", OnLookBackCamera},
        {"Hold Orbit", OnHoldOrbitCamera},
        {"High Beam", OnPressedHighBeamLights},
    };

    for (const auto& [name, command] : commands) {
        const engine::InputAction& action = Action(name);
        // Raises an event only when the state changes: true on the press and false on the release,
        // with nothing in between while the key is held.
        if (action.WasPerformed() || action.WasCanceled()) {
            command.Invoke(action.WasPerformed());
        }
    }
}

void Drovik_InputManager::AnnounceGearKeys() {
    // The gear number is counted along with the names, so their order matters: "Reverse Gear"
    // sends REVERSE, "Gear 1" sends REVERSE + 1 and "Gear 6" sends REVERSE + 6.
    int gear = Drovik_Gearbox::REVERSE;
    for (const char* name :
         {"Reverse Gear", "Gear 1", "Gear 2", "Gear 3", "Gear 4", "Gear 5", "Gear 6"}) {
        const engine::InputAction& action = Action(name);
        if (action.WasPerformed() || action.WasCanceled()) {
            OnGearShiftedTo.Invoke(action.WasPerformed() ? gear : RELEASED_GEAR);
        }
        // Counts keys that did nothing this frame too; otherwise the later names would get the
        // wrong gear.
        ++gear;
    }
}

} // namespace vehicle
