/*
 * Lays out the on-screen controls for driving the player's car and keeps them in step with it.
 * AddDemoDashboard makes one canvas with a dashboard of pedals, gauges and switches, and a
 * workshop panel beside it. Two components work frame by frame: one copies the car's state into
 * the gauges, the other picks between keys and touch. The switches send commands through the input
 * manager or show and hide panels, and the UI manager's customizing event swaps the driving camera
 * for the showroom one.
 */
#include "demos/vehicle/DemoDashboard.h"

#include "content/theme/SpeedDial.h"
#include "content/theme/Theme.h"
#include "demos/vehicle/WorkshopPanel.h"
#include "demos/vehicle/YardPanels.h"
#include "engine/input/Input.h"
#include "engine/text/NumberFormat.h"
#include "vehicle/aids/Drovik_FuelTank.h"
#include "vehicle/aids/Drovik_Nos.h"
#include "vehicle/cameras/Drovik_Camera.h"
#include "vehicle/cameras/Drovik_ShowroomCamera.h"
#include "vehicle/drivetrain/Drovik_Gearbox.h"
#include "vehicle/input/Drovik_InputManager.h"
#include "vehicle/input/Drovik_MobileInputs.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/ui/Drovik_Telemetry.h"
#include "vehicle/ui/Drovik_UIController.h"
#include "vehicle/ui/Drovik_UIManager.h"
#include "vehicle/ui/Drovik_UI_DashboardSlider.h"
#include "vehicle/ui/KitButton.h"
#include "vehicle/ui/OrbitDrags.h"

namespace demos {
namespace {

using namespace content;
using engine::Handle;
using vehicle::Drovik_InputManager;

// The car's speed is taken as km/h and shown in miles: 100 becomes 62.
constexpr float KMH_TO_MPH = 0.621371F;
constexpr Vec2 TANKS_SIZE{220, 200};
constexpr float TANKS_OFFSET = 270;
constexpr float SWITCH_ROW_TOP = 330;
constexpr Vec2 PEDAL_SIZE{220, 220};
constexpr Vec2 LEVER_SIZE{460, 150};
// The bottom edge of the second row, one gap above the pedals. The lever and the upper pedals
// share it.
constexpr float UPPER_ROW = MARGIN + PEDAL_SIZE.y + GAP;
// In the order of the slider's stops: 0 is D, 1 is N, 2 is R and 3 is P.
constexpr std::array SELECTOR_MARKS{"D", "N", "R", "P"};

/// Keeps the gauges up with the player's car.
class Gauges final : public engine::Component {
public:
    Handle<engine::Slider> revolutions;
    Handle<engine::Text> speed;
    Handle<engine::Text> gear;
    Handle<engine::Image> fuel;
    Handle<engine::Image> nitrous;
    Handle<engine::Button> nosButton;
    Handle<SceneObject> lever;

private:
    void OnFrame() override {
        // Looked up again each frame, so the gauges follow a change of car. There has to be a
        // player's car, with a fuel tank and a nitrous unit, whenever this runs.
        const vehicle::Drovik_CarController& car = *vehicle::PlayerVehicle();
        // A share of the car's own limit: 3500 out of 7000 puts the needle halfway.
        revolutions->SetValue(car.engineRPM / car.maxEngineRPM);
        speed->text = engine::FormatFixed(car.AbsoluteSpeed() * KMH_TO_MPH);
        gear->text = vehicle::GearName(car);
        fuel->fillAmount = car.OtherAddonsManager()->FuelTank()->fuelTankFillAmount;

        const vehicle::Drovik_Nos& nos = *car.OtherAddonsManager()->Nos();
        // A car whose nitrous is switched off shows an empty bar, whatever amount it still holds,
        // and its button is greyed out.
        nitrous->fillAmount = nos.IsEnabled() ? nos.amount : 0;
        nosButton->SetInteractable(nos.IsEnabled());
        // Only the automatic with a selector has use for the lever. This component sits on the
        // dashboard and not on the lever, so it keeps running while the lever is hidden and can
        // bring it back.
        lever->SetActive(car.Gearbox()->transmissionType ==
                         vehicle::TransmissionType::Automatic_DNRP);
    }
};

/// Has the car listen to whichever was used last: the keys or the screen.
class DeviceSwitch final : public engine::Component {
public:
    /// Before the input manager, so that the first press counts.
    [[nodiscard]] int ExecutionOrder() const override { return -30; }

private:
    void OnFrame() override {
        const auto& input = engine::PerRun<engine::Input>();
        // With neither a key nor a touch the last choice stays, so letting go does not switch the
        // device. With both at once the keys win.
        if (input.IsAnyKeyHeld() || !input.Touches().empty()) {
            vehicle::Drovik_Settings::Instance().mobileControllerEnabled = !input.IsAnyKeyHeld();
        }
    }
};

// Returns the bar's fill and not the bar, since the gauges set its fillAmount directly.
engine::Image& AddTank(SceneObject& tanks, const std::string& title, Tone tone) {
    AddInlineLabel(tanks, "title", title, CAPTION);
    return AddBar(tanks, "bar", tone, Sized({TANKS_SIZE.x, BAR_HEIGHT * 0.7F})).fill;
}

SceneObject& AddLever(SceneObject& dashboard) {
    SceneObject& lever =
        AddGroup(dashboard, "lever", At(anchor::BOTTOM_LEFT, {MARGIN, UPPER_ROW}, LEVER_SIZE));

    // The last stop's number, 3 for four marks. It spaces the marks and also ends the slider's
    // range, so adding a mark keeps the two in line.
    constexpr float LAST = SELECTOR_MARKS.size() - 1;
    for (std::size_t i = 0; i < SELECTOR_MARKS.size(); ++i) {
        // Anchored at a fraction of the lever's width: 0, 1/3, 2/3 and 1. Each mark is as wide as
        // the slider is high and fills the space above it.
        AddLabel(lever, "mark", SELECTOR_MARKS[i], LABEL,
                 At({static_cast<float>(i) / LAST, 1}, {},
                    {SLIDER_HEIGHT, LEVER_SIZE.y - SLIDER_HEIGHT}));
    }

    engine::Slider& slider =
        AddSlider(lever, "gearSlider", Tone::Gold, Along(Side::Bottom, SLIDER_HEIGHT));
    // Together with the range from 0 to 3 this leaves four stops, one under each mark.
    slider.wholeNumbers = true;
    slider.SetRange(0, LAST);
    slider.Object().Add<vehicle::Drovik_UI_DashboardSlider>();
    return lever;
}

// Takes the pedals because the nitrous button is one of them, so they have to be built first.
void AddGauges(SceneObject& dashboard, const vehicle::Drovik_MobileInputs& pedals) {
    auto& gauges = dashboard.Add<Gauges>();
    const SpeedDialView dial =
        AddSpeedDial(dashboard, "dial", At(anchor::TOP, {0, -MARGIN}, GAUGE_SIZE));
    gauges.revolutions = dial.slider;
    gauges.speed = dial.speed;
    gauges.gear = dial.gear;

    const Spot spot = At(anchor::TOP, {TANKS_OFFSET + MARGIN, -MARGIN}, TANKS_SIZE);
    SceneObject& tanks = AddColumn(dashboard, "tanks", spot, GAP / 4).Object();
    gauges.fuel = AddTank(tanks, "FUEL", Tone::Green);
    gauges.nitrous = AddTank(tanks, "NITROUS", Tone::Purple);

    // The pedal's controller and its button sit on the same object, which is how the one leads to
    // the other.
    gauges.nosButton = pedals.nos->Object().Require<engine::Button>();
    gauges.lever = AddLever(dashboard);
}

vehicle::Drovik_MobileInputs& AddPedals(SceneObject& dashboard) {
    // `column` counts inwards from the corner.
    const auto add = [&](const char* name, const char* icon, Tone tone, Vec2 corner, float column,
                         bool isUpper = false) -> auto& {
        // Offsets on the right side have to be negative to lead into the screen. Column 1 there
        // gives -(MARGIN + 220 + GAP), and the same column on the left gives the positive value.
        const float inwards =
            (MARGIN + column * (PEDAL_SIZE.x + GAP)) * (corner.x > 0 ? -1.0F : 1.0F);
        // Upper pedals take the lever's height of 150 instead of 220, so that the second row is
        // level on both sides.
        const Spot spot = isUpper ? At(corner, {inwards, UPPER_ROW}, {PEDAL_SIZE.x, LEVER_SIZE.y})
                                  : At(corner, {inwards, MARGIN}, PEDAL_SIZE);
        return AddIconButton(dashboard, name, icon, tone, spot)
            .button.Object()
            .Add<vehicle::Drovik_UIController>();
    };

    // On the canvas, which stays active, so that a hidden pedal is seen to come up.
    auto& pedals = dashboard.Root().Add<vehicle::Drovik_MobileInputs>();
    pedals.left = add("left", "icons/chevron_left_white", Tone::Blue, anchor::BOTTOM_LEFT, 0);
    pedals.right = add("right", "icons/chevron_right_white", Tone::Blue, anchor::BOTTOM_LEFT, 1);
    // The throttle is in the corner with the brake inwards of it. The nitrous goes above the
    // throttle and the handbrake above the brake.
    pedals.throttle = add("throttle", "icons/pedal", Tone::Green, anchor::BOTTOM_RIGHT, 0);
    pedals.brake = add("brake", "icons/brake", Tone::Red, anchor::BOTTOM_RIGHT, 1);
    pedals.nos = add("nos", "icons/nitro", Tone::Purple, anchor::BOTTOM_RIGHT, 0, true);
    pedals.ebrake = add("handbrake", "icons/hand", Tone::Navy, anchor::BOTTOM_RIGHT, 1, true);
    return pedals;
}

engine::Button& AddSwitch(SceneObject& column, const char* name, const char* icon,
                          const char* caption) {
    return AddMenuButton(column, name, icon, caption, Tone::Navy, Sized(MENU_BUTTON_SIZE)).button;
}

SceneObject& AddSwitchColumn(SceneObject& dashboard, Side side) {
    const Spot spot = Along(side, MENU_BUTTON_SIZE.x, {MARGIN, SWITCH_ROW_TOP, MARGIN, 0});
    engine::ColumnLayout& column = AddColumn(dashboard, "switches", spot, MARGIN);
    column.alignment = anchor::TOP;
    return column.Object();
}

// The input manager is looked up on each click and not when the button is made, so the handler
// holds no reference to it.
void Command(engine::Button& button, void (Drovik_InputManager::*command)() const) {
    button.onClick.Subscribe(&button, [command] { (Drovik_InputManager::Instance().*command)(); });
}

// Hides the panel at once, so the first click opens it. The click reads the panel's own state, so
// it stays right if something else closes the panel in between.
void Flip(engine::Button& button, SceneObject& panel) {
    panel.SetActive(false);
    button.onClick.Subscribe(&panel, [&panel] { panel.SetActive(!panel.IsActiveSelf()); });
}

void AddSwitches(SceneObject& dashboard) {
    SceneObject& left = AddSwitchColumn(dashboard, Side::Left);
    Command(AddSwitch(left, "lightsButton", "icons/bolt", "LIGHTS"),
            &Drovik_InputManager::LowBeamHeadlights);
    Command(AddSwitch(left, "hazardButton", "icons/warning", "HAZARD"),
            &Drovik_InputManager::Indicatorlights);
    Command(AddSwitch(left, "gearUpButton", "icons/arrow_up", "GEAR"),
            &Drovik_InputManager::GearShiftUp);
    Command(AddSwitch(left, "gearDownButton", "icons/arrow_down", "GEAR"),
            &Drovik_InputManager::GearShiftDown);

    SceneObject& right = AddSwitchColumn(dashboard, Side::Right);
    // The button goes into the column but the panel into the dashboard itself, so the column's
    // layout does not place the panel.
    Flip(AddSwitch(right, "telemetryButton", "icons/speedometer", "DATA"),
         AddTelemetryPanel(dashboard));
    Flip(AddSwitch(right, "settingsButton", "icons/gear", "OPTIONS"), AddSettingsPanel(dashboard));
    Flip(AddSwitch(right, "keysButton", "icons/steering_wheel", "KEYS"), AddKeysPanel(dashboard));
    Command(AddSwitch(right, "cameraButton", "icons/camera", "VIEW"),
            &Drovik_InputManager::ChangeCamera);
}

} // namespace

void AddDemoDashboard(SceneObject& camera) {
    SceneObject& canvas = AddScreen("KitCanvas");
    // On the canvas and not on the dashboard, so the choice of device goes on while the dashboard
    // is hidden.
    canvas.Add<DeviceSwitch>();

    SceneObject& dashboard = AddGroup(canvas, "Dashboard");
    AddAt<vehicle::Drovik_UI_Drag>(dashboard, "orbitArea", WholeWindow());
    // The pedals are built first, as an argument, and then handed to the gauges for their nitrous
    // button.
    AddGauges(dashboard, AddPedals(dashboard));
    AddSwitches(dashboard);

    auto& manager = canvas.Add<vehicle::Drovik_UIManager>();
    manager.dashboard = dashboard;
    // A sibling of the dashboard and not its child, so either can be shown without the other.
    manager.customizationPanel = AddWorkshopPanel(canvas, manager);
    manager.customizationPanel->SetActive(false);
    // Both camera components have to be on `camera`. Each event leaves exactly one of the two
    // enabled, but nothing is set before the first event, so until then they stay as the caller
    // made them.
    manager.OnCustomizingChanged.Subscribe(&camera, [&camera](bool isCustomizing) {
        camera.Require<vehicle::Drovik_Camera>().SetEnabled(!isCustomizing);
        camera.Require<vehicle::Drovik_ShowroomCamera>().SetEnabled(isCustomizing);
    });
}

} // namespace demos
