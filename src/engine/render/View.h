#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Environment.h"
#include "engine/render/Screen.h"

namespace engine {

class Camera;
class ShaderProgram;

/// One camera's picture in one frame.
struct View {
    /// `upsideDown` puts the top of the picture in the first row, as textures have it.
    View(const Camera& source, Screen targetSize, bool upsideDown);

    /// The same view with other clipping planes.
    [[nodiscard]] Mat4 ViewProjection(float nearPlane, float farPlane) const;

    [[nodiscard]] float DistanceTo(const Bounds& box) const {
        return glm::distance(eye, box.ClosestPoint(eye));
    }

    /// Sets the uniforms of view.glsl.
    void Apply(ShaderProgram& program, bool withFog = true) const;

    const Camera& camera;
    Screen size;
    bool isUpsideDown;
    Vec3 eye;
    Quat rotation;

    /// The sides of the picture, one metre ahead, from its centre.
    Vec2 halfSize;

    /// The camera's, but nearer at the lowest quality, where the fog closes in to hide the rest.
    float farPlane;
    Mat4 viewProjection;
    Sky sky;
    Vec3 fogColor; ///< Linear.
};

} // namespace engine
