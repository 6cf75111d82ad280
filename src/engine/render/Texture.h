#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/GpuObject.h"

namespace engine {

class GraphicsDevice;

struct TextureOptions {
    /// For pictures that are shown at less than half their size.
    bool mipmaps = false;
    bool repeat = false;
};

/// A picture that shaders can sample. (0, 0) is its top left corner. Colour is premultiplied by
/// alpha; a one-channel texture is read from red. Needs no graphics context until it is bound.
class Texture {
public:
    /// An RGBA `image` must be premultiplied already.
    explicit Texture(Bitmap image, TextureOptions options = {});
    virtual ~Texture() = default;

    /// The picture at `path` under assets/ ("images/effects/smoke.png"), with mipmaps.
    /// Read once in a run. Throws when it is missing.
    [[nodiscard]] static std::shared_ptr<Texture> Load(const std::string& path);

    [[nodiscard]] int Width() const { return _bitmap.width; }
    [[nodiscard]] int Height() const { return _bitmap.height; }

    /// Overwrites a part of the picture, as an atlas does. Only the changed rows are sent again.
    void Paste(const Bitmap& source, int x, int y);

    /// Makes this the texture of a sampler unit, sending what has changed first.
    void Bind(GraphicsDevice& device, int unit = 0) const;

protected:
    /// A texture that exists only on the device.
    Texture(int width, int height);

private:
    friend class Framebuffer;

    void Allocate() const;
    void SendChangedRows() const;

    Bitmap _bitmap;
    TextureOptions _options;
    mutable GpuObject _gpu;
    mutable int _firstChangedRow = 0;
    mutable int _changedRowsEnd = 0;
};

} // namespace engine
