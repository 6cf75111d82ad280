/*
 * Lets a texture be drawn into, either directly or through multisampled storage. `Bind` builds the
 * GL objects on first use and again when multisampling is switched on or off. With multisampling
 * the texture gets its picture only in `Resolve`, which must therefore come before anything reads
 * it. `Clear` and `ReadBound` work on whatever is bound at the time.
 */
#include "engine/render/Framebuffer.h"

#include <GLES3/gl3.h>

#include "engine/render/GraphicsDevice.h"

namespace engine {
namespace {

constexpr int SAMPLES = 4;

GpuObject Attach(GraphicsDevice& device, GLenum attachment, GLenum format, const Texture& like,
                 int samples) {
    GpuObject buffer = device.Create(GpuObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, like.Width(), like.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

} // namespace

void Framebuffer::Bind(GraphicsDevice& device, const Texture& color, bool multisampled) {
    // `_plain` is empty before first use, and also once the device that made it is gone.
    if (!_plain || multisampled != static_cast<bool>(_multisampled)) {
        Create(device, color, multisampled);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? _multisampled.Id() : _plain.Id());
    glViewport(0, 0, color.Width(), color.Height());
    // A scissor box limits clears as well as draws, so one left from an earlier target would leave
    // part of this one unfilled.
    device.SetScissor({});
}

void Framebuffer::Resolve(const Texture& color) const {
    if (_multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled.Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _plain.Id());
        // Both rectangles are the same because GLES 3 demands it when the source is multisampled.
        glBlitFramebuffer(0, 0, color.Width(), color.Height(), 0, 0, color.Width(), color.Height(),
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    // Leaves the single-sampled framebuffer bound, since glReadPixels cannot read from a
    // multisampled one.
    glBindFramebuffer(GL_FRAMEBUFFER, _plain.Id());
}

void Framebuffer::BindWindow(GraphicsDevice& device, Screen size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.width, size.height);
    device.SetScissor({});
}

void Framebuffer::Clear(GraphicsDevice& device, const Color& color) {
    // glClear leaves depth untouched while the depth mask is off, so writing is switched on first.
    device.SetState({.depthWrite = true});
    // Premultiplied, as shaders write it: red at half alpha is stored as (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Bitmap Framebuffer::ReadBound(Screen size) {
    Bitmap bitmap(size.width, size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

// Starts from empty members, which sends the old GL objects to their device's bin. It also leaves
// `_multisampled` empty unless it is asked for, and that is what `Bind` and `Resolve` test.
void Framebuffer::Create(GraphicsDevice& device, const Texture& color, bool multisampled) {
    *this = {};

    color.Bind(device);
    _plain = device.Create(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color._gpu.Id(), 0);

    if (multisampled) {
        _multisampled = device.Create(GpuObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.Id());
        _samples = Attach(device, GL_COLOR_ATTACHMENT0, GL_RGBA8, color, SAMPLES);
    }

    // Goes to the framebuffer bound last: the multisampled one if there is one, otherwise the
    // plain one. Its sample count must match the colour's, or the framebuffer is incomplete; 0
    // means ordinary storage.
    _depth = Attach(device, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, color,
                    multisampled ? SAMPLES : 0);
}

} // namespace engine
