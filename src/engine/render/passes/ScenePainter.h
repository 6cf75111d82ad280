#pragma once

#include "engine/render/passes/DrawList.h"
#include "engine/render/passes/EffectPainter.h"
#include "engine/render/passes/FlarePainter.h"
#include "engine/render/passes/ShadowMap.h"

namespace engine {

/// Draws one view of the 3D scene.
class ScenePainter {
public:
    /// The work that comes before the view's target is bound.
    void DrawShadowMap(GraphicsDevice& device, const View& view);

    /// Fills the bound target.
    void Draw(GraphicsDevice& device, const View& view, const DrawList& list);

private:
    ShadowMap _shadowMap;
    EffectPainter _effects;
    FlarePainter _flares;
};

} // namespace engine
