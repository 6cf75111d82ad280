/*
 * Collects what one view has to draw, or what may cast shadows in it, from the global lists of
 * renderers and particle systems. Both paths test meshes part by part through one visitor and
 * differ in what they keep. The entries hold plain pointers to renderers, parts and materials, so
 * they are valid only while those live.
 */
#include "engine/render/passes/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A surface that glows more than this is a light, and casts no shadow.
constexpr float BRIGHTEST_CASTER = 0.5F;

bool IsSeen(const View& view, const Component& component) {
    return view.camera.cullingMask.Contains(component.Object().GetLayer());
}

template <typename Take>
void VisitParts(const View& view, const Frustum& frustum, const MeshRenderer& renderer, Take take) {
    if (!renderer.mesh || !IsSeen(view, renderer)) {
        return;
    }

    Mat4 matrix = renderer.Object().WorldMatrix();
    if (const Backdrop* backdrop = renderer.GetBackdrop()) {
        // Moves the backdrop along with the eye: with the eye at x = 5 and the backdrop's object
        // at 0, a mesh at x = 100 is drawn at 105.
        matrix[3] += Vec4{view.eye - backdrop->Object().Position(), 0};
    }

    // Testing the whole mesh first spares the tests of its parts.
    const Bounds whole = renderer.mesh->LocalBounds().Transformed(matrix);
    if (!frustum.Touches(whole) || view.DistanceTo(whole) > renderer.range) {
        return;
    }

    for (const MeshPart& part : renderer.mesh->Data().parts) {
        const Bounds bounds = part.bounds.Transformed(matrix);
        // A part without a material in the renderer's list is left out.
        if (part.material < renderer.materials.size() && renderer.materials[part.material] &&
            frustum.Touches(bounds)) {
            take(MeshDraw{&renderer, &part, renderer.materials[part.material].get(), matrix, bounds,
                          glm::distance(view.eye, bounds.Center())});
        }
    }
}

} // namespace

Faces MeshDraw::VisibleFaces(bool isUpsideDown) const {
    if (material->doubleSided) {
        return Faces::Both;
    }

    // Mirrored by the matrix or by an upside-down picture, the back faces are drawn; with both,
    // the two cancel out and the front ones are.
    return (glm::determinant(glm::mat3{matrix}) < 0) == isUpsideDown ? Faces::Front : Faces::Back;
}

DrawList::DrawList(const View& view) {
    const Frustum scene(view.viewProjection);
    const Frustum distance(view.ViewProjection(BACKDROP_NEAR_PLANE, BACKDROP_FAR_PLANE));
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        const bool isBackdrop = renderer->GetBackdrop() != nullptr;
        VisitParts(view, isBackdrop ? distance : scene, *renderer, [&](const MeshDraw& draw) {
            if (draw.material->blend == BlendMode::Opaque) {
                (isBackdrop ? opaqueBackdrop : opaque).push_back(draw);
            } else {
                (isBackdrop ? blendedBackdrop : blended).push_back(draw);
            }
        });
    }

    for (const ParticleSystem* system : ParticleSystem::All()) {
        if (!system->Particles().empty() && IsSeen(view, *system)) {
            particles.push_back({system, glm::distance(view.eye, system->Object().Position())});
        }
    }

    // Things at equal distances keep the order they were found in. Opaque backdrops are left
    // unsorted.
    std::ranges::stable_sort(opaque, std::less{}, &MeshDraw::distance);
    std::ranges::stable_sort(blended, std::greater{}, &MeshDraw::distance);
    std::ranges::stable_sort(blendedBackdrop, std::greater{}, &MeshDraw::distance);
    std::ranges::stable_sort(particles, std::greater{}, &ParticleDraw::distance);
}

// The frustum is the caller's, while layers, range and distance still come from the view. Blended
// surfaces and backdrops cast nothing, nor does a material whose `unlit` is 0.5 or more.
std::vector<MeshDraw> DrawList::Casters(const View& view, const Frustum& frustum) {
    std::vector<MeshDraw> casters;
    const auto take = [&](const MeshDraw& draw) {
        if (draw.material->blend == BlendMode::Opaque && draw.material->unlit < BRIGHTEST_CASTER) {
            casters.push_back(draw);
        }
    };

    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (renderer->castsShadows && renderer->GetBackdrop() == nullptr) {
            VisitParts(view, frustum, *renderer, take);
        }
    }

    return casters;
}

bool DrawList::IsEmpty() const {
    return opaque.empty() && blended.empty() && opaqueBackdrop.empty() && blendedBackdrop.empty() &&
           particles.empty();
}

} // namespace engine
