#pragma once

#include "engine/render/Framebuffer.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture that a camera draws into; see `Camera::targetTexture`.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    [[nodiscard]] Screen Size() const { return {Width(), Height()}; }

private:
    friend class Renderer;
    friend class ScreenPasses;

    Framebuffer _framebuffer;

    /// It is wholly see-through, so an empty view need not be drawn again.
    bool _isBlank = false;
};

} // namespace engine
