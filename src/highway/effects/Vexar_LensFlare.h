#pragma once

#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"

namespace highway {

/// Keeps the lens flare on its object as bright as the light there.
class Vexar_LensFlare final : public engine::Component {
public:
    float flareBrightness = 1.5F;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Handle<engine::Light> _lightSource;
    engine::Handle<engine::LensFlare> _lensFlare;
};

} // namespace highway
