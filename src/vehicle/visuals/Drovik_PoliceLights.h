#pragma once

#include <vector>

#include "engine/render/Light.h"
#include "vehicle/Drovik_Component.h"

namespace vehicle {

/// A light bar that flickers red for a second and then blue.
class Drovik_PoliceLights final : public Drovik_Component {
public:
    enum class SirenMode { Off, On };

    void SetSiren(SirenMode state) { sirenMode = state; }

    SirenMode sirenMode = SirenMode::Off;
    std::vector<engine::Handle<engine::Light>> redLights;
    std::vector<engine::Handle<engine::Light>> blueLights;

private:
    void OnFrame() override;
};

} // namespace vehicle
