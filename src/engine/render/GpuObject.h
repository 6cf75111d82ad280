#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Owns one object of a graphics context; made by `GraphicsDevice::Create`.
/// It may be dropped at any time, and may outlive the device: it then reads as empty.
class GpuObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer };

    struct Name {
        Kind kind = Kind::Buffer;
        unsigned id = 0;
    };

    /// Dropped objects, which the device deletes between frames.
    using Bin = std::vector<Name>;

    GpuObject() = default;
    GpuObject(Name name, std::weak_ptr<Bin> bin);
    GpuObject(GpuObject&& other) noexcept;
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    [[nodiscard]] unsigned Id() const { return _name.id; }
    explicit operator bool() const { return !_bin.expired(); }

private:
    void Drop();

    Name _name;
    std::weak_ptr<Bin> _bin;
};

} // namespace engine
