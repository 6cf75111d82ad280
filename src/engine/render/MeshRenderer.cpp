/*
 * Ties a shared mesh and its materials to a scene object, and copies a material only when one
 * renderer wants to change it.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> material)
    : mesh(std::move(shape)), materials{std::move(material)} {}

// A failed FindMaterial gives -1, which turns into a huge size_t here, so `at` throws. The use
// count includes holders that are not renderers, such as a Model.
Material& MeshRenderer::OwnMaterial(int index) {
    std::shared_ptr<Material>& material = materials.at(static_cast<std::size_t>(index));
    if (!material) {
        material = std::make_shared<Material>();
    } else if (material.use_count() > 1) {
        material = material->Clone();
    }

    return *material;
}

int MeshRenderer::FindMaterial(std::string_view name) const {
    const auto found = std::ranges::find_if(
        materials, [name](const auto& material) { return material && material->name == name; });
    return found != materials.end() ? static_cast<int>(found - materials.begin()) : -1;
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Object().WorldMatrix());
}

void MeshRenderer::OnEnable() {
    Listed::OnEnable();
    _backdrop = Object().GetInParent<Backdrop>();
}

} // namespace engine
