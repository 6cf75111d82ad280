#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace vehicle {

/// The selector lever of an automatic: the Slider on the same object, at 0 to 3 for D, N, R and P.
class Drovik_UI_DashboardSlider final : public engine::Component {
public:
    engine::Handle<engine::Slider> slider;
    int sliderValue = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace vehicle
