#pragma once

#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/View.h"

namespace engine {

class ParticleSystem;

/// One part of a mesh, placed in the world.
struct MeshDraw {
    /// Which side is drawn, given that mirroring turns triangles over.
    [[nodiscard]] Faces VisibleFaces(bool isUpsideDown) const;

    const MeshRenderer* renderer;
    const MeshPart* part;
    const Material* material;
    Mat4 matrix;
    Bounds bounds;
    float distance;
};

struct ParticleDraw {
    const ParticleSystem* system;
    float distance;
};

/// What a camera sees, in the order of drawing: opaque things from near to far, so that hidden
/// pixels are not shaded, and see-through things from far to near.
struct DrawList {
    static constexpr float BACKDROP_NEAR_PLANE = 10;
    static constexpr float BACKDROP_FAR_PLANE = 4000;

    explicit DrawList(const View& view);

    /// What can throw a shadow inside `frustum`.
    [[nodiscard]] static std::vector<MeshDraw> Casters(const View& view, const Frustum& frustum);

    [[nodiscard]] bool IsEmpty() const;

    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> blended;
    std::vector<MeshDraw> opaqueBackdrop;
    std::vector<MeshDraw> blendedBackdrop;
    std::vector<ParticleDraw> particles;
};

} // namespace engine
