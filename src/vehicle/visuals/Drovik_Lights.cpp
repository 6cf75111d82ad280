#include "vehicle/visuals/Drovik_Lights.h"

#include "engine/scene/Time.h"
#include "vehicle/Drovik_CarController.h"

namespace vehicle {

namespace {

constexpr float BRAKE_LIGHT_INPUT = 0.1F;

} // namespace

void Drovik_Lights::Register(Drovik_CarController& root) {
    root.Fill(*this);
}

void Drovik_Lights::OnFrame() {
    brakeLights = CarController().brakeInput_V >= BRAKE_LIGHT_INPUT;
    reverseLights = CarController().reversingNow;

    indicatorTimer += engine::Time::Delta();
    if (indicatorTimer >= 1 || !(indicatorsLeft || indicatorsRight || indicatorsAll)) {
        indicatorTimer = 0;
    }
}

} // namespace vehicle
