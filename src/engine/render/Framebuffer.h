#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GpuObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

/// The means to draw into a texture, with a depth buffer and optional multisampling.
class Framebuffer {
public:
    /// Directs drawing to `color`, which must be the same texture in every call.
    void Bind(GraphicsDevice& device, const Texture& color, bool multisampled);

    /// Ends drawing: the texture now holds the picture, and is what `ReadBound` reads.
    void Resolve(const Texture& color) const;

    static void BindWindow(GraphicsDevice& device, Screen size);

    /// Fills the bound target with a colour, and its depth with the far plane.
    static void Clear(GraphicsDevice& device, const Color& color);

    /// The pixels of the bound target, in the device's order of rows.
    [[nodiscard]] static Bitmap ReadBound(Screen size);

private:
    void Create(GraphicsDevice& device, const Texture& color, bool multisampled);

    GpuObject _plain;
    GpuObject _multisampled;
    GpuObject _samples;
    GpuObject _depth;
};

} // namespace engine
