/*
 * Holds the switches that a vehicle's lamps read in each of their frames; nothing is pushed to the
 * lamps. Lamps add themselves to the list, which serves the queries by type, and leave a note of
 * whether a tail lamp or high beam exists. Each frame refreshes the brake and reverse switches
 * from the car and advances the shared blink timer.
 */
#include "vehicle/visuals/Drovik_Lights.h"

#include "engine/scene/Time.h"
#include "vehicle/Drovik_CarController.h"

namespace vehicle {

namespace {

constexpr float BRAKE_LIGHT_INPUT = 0.1F;

} // namespace

void Drovik_Lights::RegisterLight(Drovik_Light& light) {
    if (std::ranges::find(lights, &light, &engine::Handle<Drovik_Light>::Get) == lights.end()) {
        lights.emplace_back(light);
    }

    // Done for a listed lamp too: its type may have been set since it first registered as a
    // default low beam.
    highBeamLightFound |= light.lightType == LightType::Headlight_HighBeam;
    tailLightFound |= light.lightType == LightType::Taillight;
}

void Drovik_Lights::GetAllLights() {
    for (auto* light : Object().GetAllInChildren<Drovik_Light>(engine::Search::IncludeInactive)) {
        RegisterLight(*light);
    }
}

std::vector<Drovik_Light*> Drovik_Lights::Headlights() const {
    return LightsOf({LightType::Headlight_LowBeam, LightType::Headlight_HighBeam});
}

std::vector<Drovik_Light*> Drovik_Lights::Brakelights() const {
    return LightsOf({LightType::Brakelight});
}

std::vector<Drovik_Light*> Drovik_Lights::Reverselights() const {
    return LightsOf({LightType::Reverselight});
}

std::vector<Drovik_Light*> Drovik_Lights::Indicatorlights() const {
    return LightsOf({LightType::IndicatorLeftLight, LightType::IndicatorRightLight});
}

void Drovik_Lights::Register(Drovik_CarController& root) {
    root.Fill(*this);
}

void Drovik_Lights::OnFrame() {
    std::erase(lights, engine::Handle<Drovik_Light>());

    brakeLights = CarController().brakeInput_V >= BRAKE_LIGHT_INPUT;
    reverseLights = CarController().reversingNow;

    indicatorTimer += engine::Time::Delta();
    // Held at 0 while no indicator is on, so that a new signal starts with its lit half.
    if (indicatorTimer >= 1 || !(indicatorsLeft || indicatorsRight || indicatorsAll)) {
        indicatorTimer = 0;
    }
}

std::vector<Drovik_Light*> Drovik_Lights::LightsOf(std::initializer_list<LightType> types) const {
    std::vector<Drovik_Light*> matches;
    for (const auto& light : lights) {
        // A query can come before OnFrame() has swept out empty handles, hence the check.
        if (light && std::ranges::count(types, light->lightType) > 0) {
            matches.push_back(light.Get());
        }
    }
    return matches;
}

} // namespace vehicle
