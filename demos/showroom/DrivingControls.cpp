/*
 * Lays the touch controls for driving along the foot of the screen and merges them with the arrow
 * keys. Drovik_MobileInputs holds the four pedals, and SteeringChoice, on the same object, adds
 * the wheel and the keys to its values on each frame. The arrows and the wheel share the left
 * corner, and the player's setting decides which of them shows.
 */
#include "demos/showroom/DrivingControls.h"

#include "content/theme/Theme.h"
#include "engine/input/Input.h"
#include "showroom/run/RunControls.h"
#include "vehicle/input/Drovik_MobileInputs.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/ui/Drovik_UIController.h"

namespace demos {

using namespace content;
using vehicle::Drovik_MobileInputs;

namespace {

constexpr float FOOT_LINE = 60;
constexpr Vec2 ARROW_SIZE{210, 220};
constexpr Vec2 THROTTLE_SIZE{220, 330};
constexpr Vec2 BRAKE_SIZE{210, 220};
constexpr Vec2 WHEEL_SIZE{360, 360};

/// Canvas units of drag for the full lock, and the degrees by which the wheel then stands turned.
constexpr float WHEEL_TRAVEL = 150;
constexpr float WHEEL_LOCK = 100;
/// Locks a second.
constexpr float WHEEL_RETURN = 6;

/// Turns as far as it is dragged sideways, and centres itself when it is let go.
class SteeringWheel final : public engine::Control, public engine::IDragHandler {
public:
    engine::Handle<SceneObject> picture;
    /// From -1 to 1.
    float input = 0;

private:
    void OnDrag(const engine::PointerEvent& event) override {
        _isHeld = true;
        // Measured from where the press began, not from the wheel's centre: 75 units to the right
        // give 0.5, and 150 or more give 1. Each new press counts from its own start.
        input = engine::Clamp((event.position.x - event.pressPosition.x) / WHEEL_TRAVEL, -1, 1);
    }

    void OnEndDrag(const engine::PointerEvent& /*event*/) override { _isHeld = false; }

    void OnFrame() override {
        if (!_isHeld) {
            // A released wheel goes from full lock to the middle in a sixth of a second, and stops
            // at 0 without swinging past it.
            input = engine::MoveTowards(input, 0, WHEEL_RETURN * engine::Time::Delta());
        }
        // The sign is turned round, so a drag to the right, with input 0.5, stands the picture at
        // -50 degrees.
        picture->SetLocalRotation(engine::Euler(0, 0, -input * WHEEL_LOCK));
    }

    bool _isHeld = false;
};

/// Shows the chosen steering, and adds the wheel and the keys to what the pedals have gathered.
class SteeringChoice final : public engine::Component {
public:
    // Runs after components of a lower order, because OnFrame adds to the inputs and needs this
    // frame's pedal values in place first.
    [[nodiscard]] int ExecutionOrder() const override { return 1; }

    engine::Handle<SceneObject> arrows;
    engine::Handle<SteeringWheel> wheel;

private:
    void OnFrame() override {
        // Read again on each frame, so a change in the options swaps the controls while the scene
        // runs.
        const bool hasWheel = vehicle::Drovik_Settings::Instance().mobileController ==
                              vehicle::MobileController::SteeringWheel;
        arrows->SetActive(!hasWheel);
        wheel->Object().SetActive(hasWheel);

        auto& inputs = Object().Require<Drovik_MobileInputs>();
        // A hidden wheel counts as 0, even if it was hidden while turned. Left and Right held
        // together cancel each other out.
        inputs.steerInput += (hasWheel ? wheel->input : 0) + Key("Right") - Key("Left");
        inputs.throttleInput += Key("Up");
        inputs.brakeInput += Key("Down");
    }

    static float Key(std::string_view name) {
        return engine::PerRun<engine::Input>().IsKeyHeld(name) ? 1 : 0;
    }
};

vehicle::Drovik_UIController& AddPedal(SceneObject& parent, const char* name, const char* icon,
                                       Tone tone, const Spot& spot) {
    // The controller goes on the button's own object and is returned, so that the inputs can keep
    // it as one of their pedals.
    return AddIconButton(parent, name, icon, tone, spot)
        .button.Object()
        .Add<vehicle::Drovik_UIController>();
}

} // namespace

void AddDrivingControls(SceneObject& hud) {
    SceneObject& controls = AddGroup(hud, "controls", Fill({MARGIN, 0, MARGIN, FOOT_LINE}));
    auto& inputs = controls.Add<Drovik_MobileInputs>();
    auto& steering = controls.Add<SteeringChoice>();

    // Both arrows hang on one group, so that SteeringChoice can show or hide them with a single
    // call.
    steering.arrows = AddGroup(controls, "arrows");
    inputs.left = AddPedal(*steering.arrows, "leftButton", "icons/chevron_left_white", Tone::Blue,
                           At(anchor::BOTTOM_LEFT, {}, ARROW_SIZE));
    inputs.right =
        AddPedal(*steering.arrows, "rightButton", "icons/chevron_right_white", Tone::Blue,
                 At(anchor::BOTTOM_LEFT, {ARROW_SIZE.x + GAP, 0}, ARROW_SIZE));

    steering.wheel = AddAt<SteeringWheel>(controls, "steeringWheel",
                                          At(anchor::BOTTOM_LEFT, {GAP, 0}, WHEEL_SIZE));
    steering.wheel->picture =
        AddIcon(steering.wheel->Object(), "picture", "icons/steering_wheel_white").Object();

    inputs.throttle = AddPedal(controls, "throttleButton", "icons/pedal_white", Tone::Green,
                               At(anchor::BOTTOM_RIGHT, {}, THROTTLE_SIZE));
    // Offsets from a right-hand anchor are negative: the brake stands left of the throttle by its
    // width of 220 and one gap.
    inputs.brake = AddPedal(controls, "brakeButton", "icons/brake_white", Tone::Red,
                            At(anchor::BOTTOM_RIGHT, {-THROTTLE_SIZE.x - GAP, 0}, BRAKE_SIZE));

    AddMenuButton(controls, "hornButton", "icons/bolt", "FLASH", Tone::Navy,
                  At(anchor::BOTTOM_RIGHT, {0, THROTTLE_SIZE.y + 2 * GAP}, MENU_BUTTON_SIZE))
        .button.Object()
        .Add<showroom::Vexar_UI_Horn>();
}

} // namespace demos
