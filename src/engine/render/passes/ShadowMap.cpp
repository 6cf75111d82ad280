/*
 * Draws the depth of shadow casters, seen along the sun's direction, into a texture that the
 * surface shader compares with. Draw makes the texture when needed, has Aim place a box ahead of
 * the camera, and then draws the casters within it. Aim leaves behind the matrix, the frustum and
 * the texel size that Covers and Apply read, so those two speak for the latest Draw.
 */
#include "engine/render/passes/ShadowMap.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/passes/DrawList.h"

namespace engine {
namespace {

constexpr int TEXTURE_UNIT = 7;

// Shares of the camera's shadow distance.
constexpr float CENTER_AHEAD = 0.48F;
// At a shadow distance of 100 the centre is 48 ahead and the radius 55, so the map reaches from
// about 7 behind the eye to 103 ahead.
constexpr float RADIUS = 0.55F;

/// How far the map reaches towards and away from the sun, beyond its radius.
constexpr float EXTRA_DEPTH = 40;

constexpr float NORMAL_OFFSET_TEXELS = 1.5F;
constexpr float SLOPE_BIAS = 1.5F;
constexpr float CONSTANT_BIAS = 8;

/// Depth needs no material, so parts that follow each other in a mesh can be drawn as one.
bool Continues(const MeshDraw& draw, const MeshDraw& next) {
    // The run is drawn with the visible faces of its first part, hence the check of doubleSided. A
    // part with 12 indices from 30 on is continued by one that starts at 42.
    return draw.renderer == next.renderer &&
           draw.material->doubleSided == next.material->doubleSided &&
           draw.part->firstIndex + draw.part->indexCount == next.part->firstIndex;
}

} // namespace

void ShadowMap::Draw(GraphicsDevice& device, const View& view, int resolution) {
    if (!_texture || resolution != _resolution) {
        Allocate(device, resolution);
    }

    // Needs the _resolution that Allocate sets, and has to precede the search for casters, which
    // uses the new _frustum.
    Aim(view);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, resolution, resolution);
    // The depth range and the scissor are shared state that other passes change. ScenePainter, for
    // one, leaves a shortened depth range behind.
    glDepthRangef(0, 1);
    device.SetScissor({});
    Framebuffer::Clear(device, CLEAR);

    const std::vector<MeshDraw> casters = DrawList::Casters(view, _frustum);

    // Pushes the stored depths away from the sun, so that lit surfaces do not shade themselves.
    // The offset is switched off again below, as it would shift later draws too.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SLOPE_BIAS, CONSTANT_BIAS);
    ShaderProgram& program = device.UseProgram("depth");
    // Each round draws one run. A part is compared with the one just before it, not with the run's
    // first, so parts of 12, 30 and 6 indices in a row become one draw of 48.
    for (auto next = casters.begin(); next != casters.end();) {
        const MeshDraw& draw = *next;
        MeshPart run = *draw.part;
        for (++next; next != casters.end() && Continues(next[-1], *next); ++next) {
            run.indexCount += next->part->indexCount;
        }

        device.SetState({BlendMode::Opaque, true, true, draw.VisibleFaces(false)});
        program.Set("uModelViewProjection", _viewProjection * draw.matrix);
        draw.renderer->mesh->Draw(device, run);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Apply(ShaderProgram& program) const {
    // Turns clip coordinates from -1 to 1 into texture coordinates and depths from 0 to 1.
    const Mat4 clipToTexture = Compose(Vec3{0.5F}, {}, Vec3{0.5F});
    program.Set("uShadowMap", TEXTURE_UNIT);
    program.Set("uShadowMatrix", clipToTexture * _viewProjection);
    // The offset grows with the texels: a radius of 55 at 1024 texels makes them 0.107 wide and
    // the offset 0.161.
    program.Set("uShadowOffset", _texelMetres * NORMAL_OFFSET_TEXELS);
    program.Set("uShadowTexel", 1 / static_cast<float>(_resolution));
}

void ShadowMap::Allocate(GraphicsDevice& device, int resolution) {
    _resolution = resolution;
    _texture = device.Create(GpuObject::Kind::Texture);
    _framebuffer = device.Create(GpuObject::Kind::Framebuffer);

    // The unit is the map's alone, so it stays bound.
    glActiveTexture(GL_TEXTURE0 + TEXTURE_UNIT);
    glBindTexture(GL_TEXTURE_2D, _texture.Id());
    // Storage made this way cannot be resized, so another resolution takes a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution, resolution);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now gives the result of a depth comparison instead of the depth, and the linear
    // filter can blend neighbouring results into softer edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture.Id(), 0);
}

void ShadowMap::Aim(const View& view) {
    const float radius = view.camera.shadowDistance * RADIUS;
    const float depth = radius + EXTRA_DEPTH;
    _texelMetres = 2 * radius / static_cast<float>(_resolution);

    // Moving the map only by whole texels keeps the edges of shadows from crawling.
    const Quat toSun = glm::inverse(LookRotation(-view.sky.sunDirection));
    const Vec3 ahead = view.rotation * FORWARD * (view.camera.shadowDistance * CENTER_AHEAD);
    // The rounding is done in the sun's axes, along which the texels lie. With texels of 0.107, a
    // coordinate of 10 is 93.1 texels and snaps to 93, which is 9.99.
    const Vec3 center = glm::round(toSun * (view.eye + ahead) / _texelMetres) * _texelMetres;

    // The box extends both ways from its centre, so casters between the sun and the visible
    // stretch are kept: up to 95 from the centre at a shadow distance of 100.
    _viewProjection = glm::orthoLH_NO(-radius, radius, -radius, radius, -depth, depth) *
                      Compose(-center, toSun, Vec3{1});
    _frustum = Frustum(_viewProjection);
}

} // namespace engine
