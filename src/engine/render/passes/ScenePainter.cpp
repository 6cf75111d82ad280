/*
 * Draws a view in layers: the opaque scene, the distance behind it, and then what is blended over
 * both. The scene takes the front part of the depth range and the backdrop the rest, so the
 * backdrop stays behind the scene whatever its own distances are. DrawShadowMap has to come before
 * Draw for the same view, because Draw passes on the map that it left in _shadowMap.
 */
#include "engine/render/passes/ScenePainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Quality.h"
#include "engine/render/passes/MeshPainter.h"

namespace engine {
namespace {

constexpr int SHADOW_RESOLUTION = 1024;
constexpr int FINE_SHADOW_RESOLUTION = 2048;

/// The scene has the depth buffer up to here, and the backdrop the rest.
constexpr float BACKDROP_DEPTH = 0.9F;

// Both public methods ask this, so they agree on whether the view has a map.
bool HasShadowMap(const View& view) {
    return view.camera.rendersShadows && Quality::Level() >= Quality::SHADOW_MAP;
}

void DrawAll(MeshPainter& painter, const std::vector<MeshDraw>& draws) {
    for (const MeshDraw& draw : draws) {
        painter.Draw(draw);
    }
}

void DrawSky(GraphicsDevice& device, const View& view) {
    ShaderProgram& program = device.UseProgram("sky");
    // Scales a screen position by the half size at depth 1 and turns it with the camera, so the
    // corner (1, 1) becomes the rotated (halfSize.x, halfSize.y, 1).
    program.Set("uScreenToDirection", Compose({}, view.rotation, Vec3{view.halfSize, 1}));
    program.Set("uHorizon", Vec3{view.sky.horizon.Linear()});
    program.Set("uTop", Vec3{view.sky.top.Linear()});

    device.SetState({.blend = BlendMode::Opaque, .depthTest = true});
    device.DrawScreen();
}

// Draws the backdrop with near and far planes of its own. The painter refers to the changed copy
// of the view, which therefore has to live as long as the painter. The sky goes between the two
// lists so that blended backdrops have it behind them.
void DrawDistance(GraphicsDevice& device, const View& view, const DrawList& list) {
    View distance = view;
    distance.viewProjection =
        view.ViewProjection(DrawList::BACKDROP_NEAR_PLANE, DrawList::BACKDROP_FAR_PLANE);
    MeshPainter painter(device, distance, nullptr);

    DrawAll(painter, list.opaqueBackdrop);
    if (view.camera.background == Camera::Background::Sky) {
        DrawSky(device, view);
    }
    DrawAll(painter, list.blendedBackdrop);
}

} // namespace

void ScenePainter::DrawShadowMap(GraphicsDevice& device, const View& view) {
    if (HasShadowMap(view)) {
        // The fine map has four times as many texels as the other.
        const bool isFine = Quality::Level() == Quality::HIGHEST;
        _shadowMap.Draw(device, view, isFine ? FINE_SHADOW_RESOLUTION : SHADOW_RESOLUTION);
    }
}

void ScenePainter::Draw(GraphicsDevice& device, const View& view, const DrawList& list) {
    Framebuffer::Clear(device, view.camera.backgroundColor);
    MeshPainter painter(device, view, HasShadowMap(view) ? &_shadowMap : nullptr);

    glDepthRangef(0, BACKDROP_DEPTH);
    DrawAll(painter, list.opaque);

    // The distance comes after the scene, so that only its visible pixels are shaded.
    glDepthRangef(BACKDROP_DEPTH, 1);
    DrawDistance(device, view, list);

    // Back to the scene's own range, so that blended draws are compared with the opaque scene on
    // the same scale.
    glDepthRangef(0, BACKDROP_DEPTH);
    _effects.DrawBlobShadows(device, view);
    DrawAll(painter, list.blended);
    for (const ParticleDraw& draw : list.particles) {
        _effects.DrawParticles(device, view, *draw.system);
    }
    _flares.Draw(device, view);
}

} // namespace engine
