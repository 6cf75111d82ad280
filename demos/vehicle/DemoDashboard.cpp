#include "demos/vehicle/DemoDashboard.h"

#include <fmt/core.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/aids/Drovik_Stability.h"

namespace demos {

namespace {

constexpr float LABEL_HEIGHT = 320;
constexpr float OUTLINE = 0.1F;
constexpr const char* KEYS =
    "W S  drive and brake     A D  steer\n"
    "Space  handbrake     F  nitrous     I O  engine\n"
    "F1 ABS     F2 ESP     F3 TCS";

class Readout final : public engine::Component {
public:
    engine::Handle<vehicle::Drovik_CarController> car;
    engine::Handle<engine::Text> label;

private:
    void OnFrame() override {
        const vehicle::Drovik_Stability& aids = *car->Stability();
        label->text = fmt::format(
            "<size=110>{:.0f}</size> km/h\ngear {}   {:.0f} rpm\n{}  {}  {}", car->AbsoluteSpeed(),
            Gear(), car->engineRPM, Lamp("ABS", aids.ABS, aids.ABSEngaged),
            Lamp("ESP", aids.ESP, aids.ESPEngaged), Lamp("TCS", aids.TCS, aids.TCSEngaged));
    }

    [[nodiscard]] std::string Gear() const {
        if (car->NGearNow) {
            return "N";
        }
        return car->reversingNow ? "R" : std::to_string(car->currentGear + 1);
    }

    static std::string Lamp(std::string_view name, bool isOn, bool isEngaged) {
        if (!isOn) {
            return fmt::format("{} off", name);
        }
        return isEngaged ? fmt::format("<color=#ffc531>{}</color>", name) : std::string(name);
    }
};

engine::Text& AddLabel(engine::SceneObject& canvas, std::string name, engine::Side side) {
    auto& label = engine::AddUi<engine::Text>(canvas, std::move(name));
    label.Rect().Dock(side, LABEL_HEIGHT);
    label.style.tabularDigits = true;
    label.effects.outline = OUTLINE;
    return label;
}

} // namespace

void AddDemoDashboard(vehicle::Drovik_CarController& car) {
    engine::SceneObject& canvas = engine::CreateCanvas("DemoDashboard").Object();
    AddLabel(canvas, "keysText", engine::Side::Bottom).text = KEYS;

    auto& readout = canvas.Add<Readout>();
    readout.car = car;
    readout.label = AddLabel(canvas, "readoutText", engine::Side::Top);
}

} // namespace demos
