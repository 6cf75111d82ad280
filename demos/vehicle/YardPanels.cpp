/*
 * Builds the telemetry, options and keys panels out of the theme's widgets and the vehicle kit's
 * components. The telemetry panel makes its component first and then stores each label in a field
 * of it or of its wheel records, led by lists of member pointers. The two windows share AddWindow
 * for the shade, frame, close button and column of rows, and AddTitledRow for a row with room at
 * its right end. What a control does is left to the component put on it, except that closing a
 * window and announcing a new handling preset are done by listeners here.
 */
#include "demos/vehicle/YardPanels.h"

#include "content/theme/Dropdowns.h"
#include "content/theme/Theme.h"
#include "engine/async/Wait.h"
#include "vehicle/services/Drovik_Events.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/ui/Drovik_Telemetry.h"
#include "vehicle/ui/Drovik_UI_RebindInput.h"
#include "vehicle/ui/SettingsDropdowns.h"

namespace demos {
namespace {

using namespace content;
using vehicle::Drovik_Telemetry;
using WheelInfo = Drovik_Telemetry::WheelInfo;

constexpr Vec2 TELEMETRY_SIZE{720, 950};
constexpr float TELEMETRY_TOP = 330;
constexpr Vec2 LINE_SIZE{330, 29};
// Ten lines, as many as the longest list, "inputs", has. A column holds three such blocks of 290,
// which is 870 of the panel's 950; the nine-line blocks end in one empty line of 29.
constexpr Vec2 BLOCK_SIZE{LINE_SIZE.x, 10 * LINE_SIZE.y};
constexpr float LINE_TEXT_SIZE = 23;
constexpr int WHEEL_COUNT = 4;

constexpr Vec2 SETTINGS_SIZE{FRAME_WIDTH, 900};
// Six keys and RESET make seven rows of 116, 812 in all, before the title and spacing.
constexpr Vec2 KEYS_SIZE{FRAME_WIDTH, 1160};
constexpr float ROW_HEIGHT = 116;
constexpr float CONTROL_WIDTH = 460;

struct KeyRow {
    const char* title;
    const char* action;
    int binding;
};

// Left and Right are two bindings of the one action "Steering", 1 and 0; the other rows use
// binding 0 of their own action.
constexpr KeyRow KEY_ROWS[] = {
    {"Throttle", "Throttle", 0}, {"Brake", "Brake", 0},         {"Left", "Steering", 1},
    {"Right", "Steering", 0},    {"Handbrake", "Handbrake", 0}, {"Nitrous", "Nos", 0},
};

SceneObject& AddBlock(SceneObject& parent, std::string name) {
    engine::ColumnLayout& block = AddColumn(parent, std::move(name), Sized(BLOCK_SIZE), 0);
    // Lists shorter than the block stay at its top, so the spare room gathers below.
    block.alignment = anchor::TOP;
    return block.Object();
}

// Pairs the name of a label's object with the field of Record that receives the label.
template <class Record>
using Lines = std::initializer_list<std::pair<const char*, Drovik_Telemetry::Label Record::*>>;

/// A column of labels, of which the first stands out.
template <class Record>
void AddLines(SceneObject& parent, std::string name, Record& record, Lines<Record> lines) {
    SceneObject& block = AddBlock(parent, std::move(name));
    for (const auto& [line, field] : lines) {
        // The count is read before the label is added, so it is 0 for the first line alone.
        const engine::Color color = block.ChildCount() == 0 ? palette::GOLD : palette::WHITE;
        record.*field =
            AddLabel(block, line, "", CAPTION.WithSize(LINE_TEXT_SIZE).Plain(color).Left(),
                     Sized(LINE_SIZE));
    }
}

// Holds references, so copies and structured bindings of it still refer to the same scene objects.
struct Window {
    SceneObject& root;
    SceneObject& rows;
};

Window AddWindow(SceneObject& dashboard, std::string name, std::string title, Vec2 size) {
    SceneObject& root = AddGroup(dashboard, std::move(name));
    AddShade(root, "shade");

    const FrameView frame = AddFrame(root, std::move(title), size);
    // Closing only deactivates the root, shade included, so the window can be shown again without
    // being rebuilt.
    AddCloseButton(frame.panel).button.onClick.Subscribe(&root, [&root] { root.SetActive(false); });

    engine::ColumnLayout& rows = AddColumn(frame.body, "rows");
    rows.stretchAcross = true;
    return {root, rows.Object()};
}

/// Returns the row, whose right end is left for a control.
SceneObject& AddTitledRow(SceneObject& rows, std::string title) {
    // The width of 0 relies on stretchAcross, which AddWindow sets. The title stops CONTROL_WIDTH
    // short of the right edge, the same width that callers give their control.
    SceneObject& row = AddGroup(rows, "row", Sized({0, ROW_HEIGHT}));
    AddLabel(row, "title", std::move(title), LABEL.Left(), Fill({.right = CONTROL_WIDTH}));
    return row;
}

template <class Setting>
engine::Dropdown& AddSetting(SceneObject& rows, std::string name, std::string title,
                             std::vector<std::string> options) {
    engine::Dropdown& dropdown = AddDropdown(AddTitledRow(rows, std::move(title)), std::move(name),
                                             std::move(options), Along(Side::Right, CONTROL_WIDTH));
    dropdown.Object().Add<Setting>();
    return dropdown;
}

// Keeps the order of behaviorTypes, so a dropdown entry's number is also its preset's index.
// Leaving one out would shift those after it.
std::vector<std::string> BehaviorNames() {
    std::vector<std::string> names;
    for (const vehicle::BehaviorType& preset : vehicle::Drovik_Settings::Instance().behaviorTypes) {
        names.push_back(preset.behaviorName);
    }
    return names;
}

} // namespace

SceneObject& AddTelemetryPanel(SceneObject& dashboard) {
    using T = Drovik_Telemetry;
    SceneObject& panel =
        AddStrip(dashboard, "Telemetry", At(anchor::TOP, {0, -TELEMETRY_TOP}, TELEMETRY_SIZE));
    auto& telemetry = panel.Add<T>();

    SceneObject& columns = AddRow(panel, "columns").Object();
    const Spot half = Sized({LINE_SIZE.x, TELEMETRY_SIZE.y});
    SceneObject& left = AddColumn(columns, "left", half).Object();
    SceneObject& right = AddColumn(columns, "right", half).Object();

    AddLines<T>(left, "state", telemetry,
                {{"gear", &T::gear},
                 {"physicalSpeed", &T::physicalSpeed},
                 {"wheelSpeed", &T::wheelSpeed},
                 {"engineRPM", &T::engineRPM},
                 {"finalTorque", &T::finalTorque},
                 {"controllable", &T::controllable},
                 {"ABS", &T::ABS},
                 {"ESP", &T::ESP},
                 {"TCS", &T::TCS}});
    AddLines<T>(right, "inputs", telemetry,
                {{"throttle_P", &T::throttle_P},
                 {"steer_P", &T::steer_P},
                 {"brake_P", &T::brake_P},
                 {"handbrake_P", &T::handbrake_P},
                 {"clutch_P", &T::clutch_P},
                 {"throttle_V", &T::throttle_V},
                 {"steer_V", &T::steer_V},
                 {"brake_V", &T::brake_V},
                 {"handbrake_V", &T::handbrake_V},
                 {"clutch_V", &T::clutch_V}});

    for (int wheel = 0; wheel < WHEEL_COUNT; ++wheel) {
        // Wheels 0 and 2 go left, 1 and 3 right. The reference to the new record is used only
        // inside this call, so it does no harm if a later emplace_back moves the earlier records.
        AddLines<WheelInfo>(wheel % 2 == 0 ? left : right, "Wheel",
                            telemetry.wheelInfos.emplace_back(),
                            {{"name", &WheelInfo::wheelName},
                             {"rpm", &WheelInfo::RPM_Wheel},
                             {"torque", &WheelInfo::Torque_Wheel},
                             {"brake", &WheelInfo::Brake_Wheel},
                             {"force", &WheelInfo::Force_Wheel},
                             {"angle", &WheelInfo::Angle_Wheel},
                             {"sideways", &WheelInfo::Sideways_Wheel},
                             {"forward", &WheelInfo::Forward_Wheel},
                             {"hit", &WheelInfo::GroundHit_Wheel}});
    }
    return panel;
}

void BuildTelemetryWindow(SceneObject& root) {
    MakeCanvas(root, order::HUD);
    AddTelemetryPanel(root);
}

SceneObject& AddSettingsPanel(SceneObject& dashboard) {
    const auto [root, rows] = AddWindow(dashboard, "Settings", "OPTIONS", SETTINGS_SIZE);
    AddSetting<vehicle::Drovik_UI_SetAudio>(rows, "audio", "Sound", {"On", "Off"});
    AddSetting<vehicle::Drovik_UI_SetQuality>(rows, "quality", "Quality",
                                              {"Low", "Medium", "High", "Best"});
    AddSetting<vehicle::Drovik_UI_SetGearbox>(rows, "gearbox", "Gearbox",
                                              {"Automatic", "Selector", "Manual"});
    AddSetting<vehicle::Drovik_UI_SetMobileController>(rows, "controller", "Phone steering",
                                                       {"Buttons", "Tilt", "Wheel", "Joystick"});

    // Left to itself, a car would take the preset only when it is next enabled. The call waits for
    // the widget, which hears of the choice after this listener.
    AddSetting<vehicle::Drovik_UI_SetBehaviorType>(rows, "behavior", "Handling", BehaviorNames())
        .onValueChanged.Subscribe(&root, [owner = &root](int /*entry*/) {
            // owner holds the address of the window's scene object, not of the local binding, so
            // it does not dangle when this function returns.
            engine::CallAfter(
                owner, 0, [] { vehicle::Drovik_Events::Instance().OnBehaviorChanged.Invoke(); });
        });
    return root;
}

SceneObject& AddKeysPanel(SceneObject& dashboard) {
    const auto [root, rows] = AddWindow(dashboard, "Keys", "KEYS", KEYS_SIZE);

    // Collected during the loop, as the RESET button needs all of them at once.
    std::vector<engine::Handle<vehicle::Drovik_UI_RebindInput>> rebinds;
    for (const auto& [title, action, binding] : KEY_ROWS) {
        const ButtonView key = AddTextButton(AddTitledRow(rows, title), title, "", Tone::Blue,
                                             Along(Side::Right, CONTROL_WIDTH), LABEL);
        auto& rebind = key.button.Object().Add<vehicle::Drovik_UI_RebindInput>();
        rebind.actionName = action;
        rebind.bindingIndex = binding;
        // The button is made without text, and its label goes to the component to show the
        // binding.
        rebind.bindingText = key.label;
        rebinds.emplace_back(rebind);
    }

    AddTextButton(rows, "resetButton", "RESET", Tone::Red, Sized({0, ROW_HEIGHT}))
        .button.Object()
        .Add<vehicle::Drovik_UI_RebindInputReset>()
        .rebindInputs = std::move(rebinds);
    return root;
}

} // namespace demos
