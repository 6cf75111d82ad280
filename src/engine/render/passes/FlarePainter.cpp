#include "engine/render/passes/FlarePainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float DIMMEST_FLARE = 0.01F;

/// In half heights of the picture, as are all radii here.
constexpr float LARGEST_STAR = 0.5F;
constexpr float PROBE_PIXELS = 3;

/// A flare fades out between here and the edge of the picture.
constexpr float FADE_FROM = 0.85F;

/// The values that flare.frag tells apart.
enum class Shape { Star, Ghost };

struct Ghost {
    /// 1 is at the lamp and 0 in the middle of the picture.
    float place;

    /// As a share of the star.
    float radius;
    Color tint;
};

constexpr Ghost GHOSTS[] = {{0.55F, 0.12F, {1, 0.8F, 0.4F, 0.2F}},
                            {0.2F, 0.22F, {0.4F, 1, 0.7F, 0.12F}},
                            {-0.3F, 0.1F, {1, 0.5F, 0.8F, 0.2F}},
                            {-0.7F, 0.36F, {0.4F, 0.6F, 1, 0.14F}}};

constexpr std::size_t QUAD_INDICES = 6;

/// A flare is a run of quads: the unseen probe that tests its depth, its star and its ghosts.
constexpr std::size_t FLARE_INDICES = (2 + std::size(GHOSTS)) * QUAD_INDICES;

struct FlareVertex {
    Vec3 position;
    Vec2 corner;
    float shape;
    Color color;
};

struct Quads {
    void Add(const View& view, Vec3 center, float radius, Shape shape, Color color) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});

        const Vec2 extent{radius / view.size.Aspect(), radius};
        for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            vertices.push_back(
                {center + Vec3{corner * extent, 0}, corner, static_cast<float>(shape), color});
        }
    }

    std::vector<FlareVertex> vertices;
    std::vector<std::uint32_t> indices;
};

void AddFlare(Quads& quads, const View& view, const LensFlare& flare) {
    const Vec3 position = flare.Object().Position();
    const Vec3 probe = position + Normalized(view.eye - position) * flare.clearance;
    const Vec4 clip = view.viewProjection * Vec4{probe, 1};
    if (clip.w < view.camera.nearPlane || clip.w > view.farPlane) {
        return;
    }

    const Vec3 center = Vec3{clip} / clip.w;
    const float edge = std::max(std::abs(center.x), std::abs(center.y));
    const float throughFog = std::exp(-clip.w / std::max(view.sky.fogDistance, 1.0F));
    Color color = flare.color;
    color.a *= flare.intensity * throughFog * InverseLerp(1, FADE_FROM, edge);
    if (color.a < DIMMEST_FLARE) {
        return;
    }

    const float radius =
        std::min(flare.size / 2 / (clip.w * std::abs(view.halfSize.y)), LARGEST_STAR);
    quads.Add(view, center, PROBE_PIXELS / static_cast<float>(view.size.height), Shape::Star,
              CLEAR);
    quads.Add(view, center, radius, Shape::Star, color);
    for (const Ghost& ghost : GHOSTS) {
        quads.Add(view, center * ghost.place, radius * ghost.radius, Shape::Ghost,
                  color * ghost.tint);
    }
}

} // namespace

void FlarePainter::Draw(GraphicsDevice& device, const View& view) {
    Quads quads;
    for (const LensFlare* flare : LensFlare::All()) {
        if (view.camera.cullingMask.Contains(flare->Object().GetLayer())) {
            AddFlare(quads, view, *flare);
        }
    }

    if (quads.indices.empty()) {
        return;
    }

    _stream.Upload(device, quads.vertices, quads.indices);
    device.UseProgram("flare");

    // All probes go out before any answer is read, so that the device is waited for only once.
    std::vector<GLuint> queries(quads.indices.size() / FLARE_INDICES);
    glGenQueries(static_cast<GLsizei>(queries.size()), queries.data());
    device.SetState({.blend = BlendMode::Additive, .depthTest = true});
    for (std::size_t flare = 0; flare < queries.size(); ++flare) {
        glBeginQuery(GL_ANY_SAMPLES_PASSED, queries[flare]);
        _stream.Draw(device, flare * FLARE_INDICES, QUAD_INDICES);
        glEndQuery(GL_ANY_SAMPLES_PASSED);
    }

    device.SetState({.blend = BlendMode::Additive});
    for (std::size_t flare = 0; flare < queries.size(); ++flare) {
        GLuint isSeen = GL_FALSE;
        glGetQueryObjectuiv(queries[flare], GL_QUERY_RESULT, &isSeen);
        if (isSeen != GL_FALSE) {
            _stream.Draw(device, flare * FLARE_INDICES, FLARE_INDICES);
        }
    }

    glDeleteQueries(static_cast<GLsizei>(queries.size()), queries.data());
}

} // namespace engine
