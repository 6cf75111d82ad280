/*
 * Builds rectangles on the processor and draws them, one batch for the blob shadows and one for
 * each particle system. A rectangle is four corners around a centre, laid in the object's own
 * plane for a blob and turned to face the camera for a particle. Both share the code that joins
 * corners into triangles, and with it one index list that is rebuilt for each draw.
 */
#include "engine/render/passes/EffectPainter.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// In order around the square, as `DrawRectangles` needs: corners 0, 1, 2 and 0, 2, 3 make its two
// triangles.
constexpr std::array<Vec2, 4> CORNERS = {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}};

/// How far inside its caster's outline a blob is darkest, and how far from there it fades out.
constexpr Vec2 BLOB_INSET{0.35F, 0.45F};
constexpr float BLOB_FADE = 0.8F;

// The height of an object's up at which its blob is gone, and whole.
constexpr float TIPPED_OVER = 0.7F;
// An up of 0.825 lies halfway between the two and gives half the blob's strength.
constexpr float UPRIGHT = 0.95F;

struct BlobVertex {
    Vec3 position;
    // The corner's offset from the centre, then half the sides of the dark core.
    Vec4 patch;
    float strength;
};

struct ParticleVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// Half the sides of a particle's picture, to its right and to its top, as the camera sees them.
std::array<Vec2, 2> ParticleAxes(const ParticleSystem& system,
                                 const ParticleSystem::Particle& particle, Vec2 seenVelocity) {
    const float half = system.SizeOf(particle) / 2;
    const float speed = glm::length(seenVelocity);
    // A streak grows by speed times stretch: size 1, speed 10 and stretch 0.1 give 2 long and 1
    // wide. A particle that seems to stand still has no direction and uses its rotation.
    if (system.stretch > 0 && speed > 0) {
        const Vec2 along = seenVelocity / speed;
        return {Vec2{along.y, -along.x} * half, along * (half + speed * system.stretch / 2)};
    }

    const float angle = particle.rotation * DEG_TO_RAD;
    const Vec2 top = Vec2{std::sin(angle), std::cos(angle)} * half;
    return {Vec2{top.y, -top.x}, top};
}

} // namespace

template <typename Vertex>
void EffectPainter::DrawRectangles(GraphicsDevice& device, VertexStream& stream,
                                   const std::vector<Vertex>& corners) {
    _indices.clear();
    for (std::uint32_t first = 0; first < corners.size(); first += CORNERS.size()) {
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    stream.Upload(device, corners, _indices);
    stream.Draw(device, 0, _indices.size());
}

void EffectPainter::DrawBlobShadows(GraphicsDevice& device, const View& view) {
    std::vector<BlobVertex> corners;
    for (const BlobShadow* blob : BlobShadow::All()) {
        const SceneObject& object = blob->Object();
        if (!view.camera.cullingMask.Contains(object.GetLayer())) {
            continue;
        }

        // A width of 2 gives a core of 1 - 0.35 = 0.65, and the rectangle reaches 0.8 further.
        // Sides too small for the inset get a core of 0.
        const Vec2 core = glm::max(blob->size / 2.0F - BLOB_INSET, 0.0F);
        const float strength = blob->strength * InverseLerp(TIPPED_OVER, UPRIGHT, object.Up().y);
        for (const Vec2& corner : CORNERS) {
            const Vec2 offset = corner * (core + BLOB_FADE);
            corners.push_back({object.TransformPoint(blob->center + Vec3{offset.x, 0, offset.y}),
                               Vec4{offset, core}, strength});
        }
    }

    if (!corners.empty()) {
        view.Apply(device.UseProgram("blob"));
        device.SetState({.depthTest = true});
        DrawRectangles(device, _blobs, corners);
    }
}

void EffectPainter::DrawParticles(GraphicsDevice& device, const View& view,
                                  const ParticleSystem& system) {
    const bool isLocal = system.space == ParticleSystem::Space::Local;
    const Vec3 origin = isLocal ? system.Object().Position() : Vec3{};
    const Quat toWorld = isLocal ? system.Object().Rotation() : Quat{};
    // Velocities are turned into the camera's axes, where x and y are what the picture shows;
    // motion straight towards the viewer does not stretch a particle.
    const Quat toCamera = glm::inverse(view.rotation) * toWorld;

    std::vector<ParticleVertex> corners;
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const Vec3 center = origin + toWorld * particle.position;
        const Color color = system.ColorOf(particle);
        const auto [right, top] =
            ParticleAxes(system, particle, Vec2{toCamera * system.VelocityOf(particle)});
        for (const Vec2& corner : CORNERS) {
            // The picture's rows run downwards, so the bottom left corner (-1, -1) gets (0, 1).
            corners.push_back({center + view.rotation * Vec3{right * corner.x + top * corner.y, 0},
                               Vec2{1 + corner.x, 1 - corner.y} / 2.0F, color});
        }
    }

    view.Apply(device.UseProgram("particle", system.texture ? "TEXTURE" : ""));
    if (system.texture) {
        system.texture->Bind(device);
    }

    device.SetState({.blend = system.blend, .depthTest = true});
    DrawRectangles(device, _particles, corners);
}

} // namespace engine
