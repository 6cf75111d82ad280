#pragma once

#include <initializer_list>
#include <vector>

#include "vehicle/visuals/Drovik_Light.h"

namespace vehicle {

/// The switches of a vehicle's lamps. They stay as they are set, but for the brake and reverse
/// lights, which follow the vehicle.
class Drovik_Lights final : public Drovik_Component {
public:
    void RegisterLight(Drovik_Light& light);

    /// Lists the lamps below this part, for when some were added without registering.
    void GetAllLights();

    [[nodiscard]] std::vector<Drovik_Light*> Headlights() const;
    [[nodiscard]] std::vector<Drovik_Light*> Brakelights() const;
    [[nodiscard]] std::vector<Drovik_Light*> Reverselights() const;
    [[nodiscard]] std::vector<Drovik_Light*> Indicatorlights() const;

    void Reload() override { indicatorTimer = 0; }

    std::vector<engine::Handle<Drovik_Light>> lights;

    bool lowBeamHeadlights = false;
    bool highBeamHeadlights = false;
    bool brakeLights = false;
    bool reverseLights = false;
    bool indicatorsLeft = false;
    bool indicatorsRight = false;
    bool indicatorsAll = false;

    /// Runs from 0 to 1 once a second while an indicator is on, so that all blink in step.
    float indicatorTimer = 0;

    bool tailLightFound = false;
    bool highBeamLightFound = false;
    bool highBeamWithLowBeamOnly = false;

private:
    void Register(Drovik_CarController& root) override;
    void OnFrame() override;

    [[nodiscard]] std::vector<Drovik_Light*> LightsOf(std::initializer_list<LightType> types) const;
};

} // namespace vehicle
