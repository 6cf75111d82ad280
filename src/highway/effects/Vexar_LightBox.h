#pragma once

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace highway {

/// The housing of a roadside lamp: the first mesh below the light glows as the light does.
class Vexar_LightBox final : public engine::Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Handle<engine::Light> _light;
    engine::Handle<engine::MeshRenderer> _boxRenderer;
};

} // namespace highway
