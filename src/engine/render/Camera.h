#pragma once

#include <memory>
#include <optional>

#include "engine/render/Environment.h"
#include "engine/render/Listed.h"
#include "engine/render/Screen.h"
#include "engine/scene/Layer.h"

namespace engine {

class RenderTexture;

/// Looks along its object's forward, and draws to the window or into a texture.
class Camera final : public Listed<Camera> {
public:
    enum class Background { Sky, Color };

    /// The camera that draws to the window: the last enabled one with no target texture, or null.
    [[nodiscard]] static Camera* Main();

    /// The size of what it draws to.
    [[nodiscard]] Screen TargetSize() const;

    /// x and y are pixels from the bottom left; z is metres ahead, negative behind the camera.
    [[nodiscard]] Vec3 WorldToScreen(Vec3 point) const;

    /// Vertical, in degrees.
    float fieldOfView = 54;
    float nearPlane = 0.4F;
    float farPlane = 450;

    LayerMask cullingMask = LayerMask::All();

    Background background = Background::Sky;

    /// For `Background::Color`. `CLEAR` leaves a target texture see-through.
    Color backgroundColor = BLACK;

    std::shared_ptr<RenderTexture> targetTexture;

    bool rendersShadows = true;

    /// Metres ahead that the shadow map covers. Less makes shadows sharper.
    float shadowDistance = 75;

    /// Lights this camera's picture in place of the scene's sky, as in a studio.
    std::optional<Sky> ownSky;

private:
    [[nodiscard]] float FocalPixels() const;
    [[nodiscard]] Vec2 TargetCenter() const;
};

} // namespace engine
