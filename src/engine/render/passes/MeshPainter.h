#pragma once

#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/passes/DrawList.h"

namespace engine {

class Light;
class ShadowMap;

/// Draws the meshes of one view, each with the cheapest variant of the surface shader that will do.
class MeshPainter {
public:
    /// `shadowMap` may be null.
    MeshPainter(GraphicsDevice& device, const View& view, const ShadowMap* shadowMap);

    void Draw(const MeshDraw& draw);

private:
    [[nodiscard]] std::vector<const Light*> LampsOn(const MeshDraw& draw) const;
    void ApplySky(ShaderProgram& program) const;
    void ApplyMaterial(ShaderProgram& program, const Material& material) const;

    GraphicsDevice& _device;
    const View& _view;
    const ShadowMap* _shadowMap;

    /// Those that shine, the nearest first.
    std::vector<const Light*> _lamps;

    /// Those that have been told about the sky.
    std::vector<const ShaderProgram*> _preparedPrograms;
};

} // namespace engine
