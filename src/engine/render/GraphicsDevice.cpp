/*
 * Wraps a GL context and skips calls that would change nothing. The program in use and the draw
 * state are remembered here, so code that changes them through GL directly makes the memory wrong
 * and later calls may be skipped in error. Programs are built once for each name and string of
 * defines. Objects from `Create` come back through a shared bin, which `BeginFrame` empties as it
 * resets the counts.
 */
#include "engine/render/GraphicsDevice.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> SOFTWARE_RASTERISERS = {"llvmpipe", "softpipe",
                                                                  "SwiftShader", "Software"};

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void Delete(const GpuObject::Name& name) {
    switch (name.kind) {
        case GpuObject::Kind::Buffer:
            return glDeleteBuffers(1, &name.id);
        case GpuObject::Kind::VertexArray:
            return glDeleteVertexArrays(1, &name.id);
        case GpuObject::Kind::Texture:
            return glDeleteTextures(1, &name.id);
        case GpuObject::Kind::Framebuffer:
            return glDeleteFramebuffers(1, &name.id);
        case GpuObject::Kind::Renderbuffer:
            return glDeleteRenderbuffers(1, &name.id);
    }
}

void Generate(GpuObject::Name& name) {
    switch (name.kind) {
        case GpuObject::Kind::Buffer:
            return glGenBuffers(1, &name.id);
        case GpuObject::Kind::VertexArray:
            return glGenVertexArrays(1, &name.id);
        case GpuObject::Kind::Texture:
            return glGenTextures(1, &name.id);
        case GpuObject::Kind::Framebuffer:
            return glGenFramebuffers(1, &name.id);
        case GpuObject::Kind::Renderbuffer:
            return glGenRenderbuffers(1, &name.id);
    }
}

} // namespace

GraphicsDevice::GraphicsDevice() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _isSoftware = std::ranges::any_of(SOFTWARE_RASTERISERS, [&](std::string_view name) {
        return renderer.find(name) != std::string_view::npos;
    });

    // Rows of pixels are taken as tightly packed. With GL's default of 4, a row of three one-byte
    // pixels would be read as 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL's default front is counter-clockwise; this matches the clockwise front that `Faces`
    // describes.
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

ShaderProgram& GraphicsDevice::UseProgram(std::string_view name, std::string_view defines) {
    std::string key(name);
    // The words count in the order given: "FOG SHADOW" and "SHADOW FOG" make two programs.
    key.append(" ").append(defines);
    // Builds the program only if the key is new. Entries of a map stay where they are as others
    // are added, so `_programInUse` and references handed out earlier remain valid.
    ShaderProgram& program = _programs.try_emplace(key, name, defines).first->second;

    if (&program != _programInUse) {
        glUseProgram(program.Id());
        _programInUse = &program;
    }

    return program;
}

void GraphicsDevice::SetState(const DrawState& state) {
    // `_state` is empty until the first call, which therefore sets everything.
    if (state == _state) {
        return;
    }

    Switch(GL_BLEND, state.blend != BlendMode::Opaque);
    if (state.blend == BlendMode::Additive) {
        // Adds colour but keeps the target's alpha, so a glow does not make a see-through picture
        // more solid.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // The source colour already carries its alpha, hence GL_ONE: white at half alpha over 0.4
        // gives 0.5 + 0.4 * 0.5 = 0.7.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    Switch(GL_DEPTH_TEST, state.depthTest);
    // GL writes no depth from draws while the depth test is off; `depthWrite` alone then matters
    // only to clears.
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);

    Switch(GL_CULL_FACE, state.faces != Faces::Both);
    // GL names the side to throw away, `Faces` the side to draw, hence the swap.
    glCullFace(state.faces == Faces::Back ? GL_FRONT : GL_BACK);

    _state = state;
}

void GraphicsDevice::SetScissor(const std::optional<ScissorBox>& box) {
    Switch(GL_SCISSOR_TEST, box.has_value());
    if (box) {
        // GL rejects a negative size and would keep the previous box; 0 lets nothing through
        // instead.
        glScissor(box->x, box->y, std::max(box->width, 0), std::max(box->height, 0));
    }
}

void GraphicsDevice::DrawScreen() {
    glBindVertexArray(0);
    // No vertex buffer is bound, so the vertex stage has to work out the three corners by itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(1);
}

void GraphicsDevice::Flush() {
    glFlush();
}

GpuObject GraphicsDevice::Create(GpuObject::Kind kind) {
    GpuObject::Name name{.kind = kind};
    Generate(name);
    return {name, _bin};
}

void GraphicsDevice::BeginFrame() {
    // Deleting calls GL, so this must run with the context current, unlike the drops that filled
    // the bin.
    std::ranges::for_each(*_bin, Delete);
    _bin->clear();
    _statistics = {};
}

void GraphicsDevice::CountDraw(int triangles) {
    ++_statistics.draws;
    _statistics.triangles += triangles;
}

} // namespace engine
