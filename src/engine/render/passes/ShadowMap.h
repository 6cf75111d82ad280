#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/View.h"

namespace engine {

/// The depth of the scene as the sun sees it, over the stretch just ahead of a camera.
class ShadowMap {
public:
    /// `resolution` is the side of the map in texels. Leaves the map as the bound target.
    void Draw(GraphicsDevice& device, const View& view, int resolution);

    /// Whether any of the box lies within the map.
    [[nodiscard]] bool Covers(const Bounds& box) const { return _frustum.Touches(box); }

    /// Sets the uniforms of a program built with SHADOW.
    void Apply(ShaderProgram& program) const;

private:
    void Allocate(GraphicsDevice& device, int resolution);
    void Aim(const View& view);

    GpuObject _texture;
    GpuObject _framebuffer;
    int _resolution = 0;
    float _texelMetres = 0;
    Mat4 _viewProjection{1};
    Frustum _frustum{_viewProjection};
};

} // namespace engine
