#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Listed.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Makes the meshes below it the far distance: they keep their place around the camera as they
/// lie around this object, stand behind everything else and take no fog.
class Backdrop final : public Component {};

/// Draws a mesh at its object's pose.
class MeshRenderer final : public Listed<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> material);

    /// The material at a place, copied first unless this renderer is its only user.
    Material& OwnMaterial(int index = 0);

    /// The place of the material of that name, or -1.
    [[nodiscard]] int FindMaterial(std::string_view name) const;

    [[nodiscard]] Bounds WorldBounds() const;

    /// The backdrop that it was under when it was enabled, or null.
    [[nodiscard]] const Backdrop* GetBackdrop() const { return _backdrop.Get(); }

    std::shared_ptr<Mesh> mesh;

    /// A part of the mesh whose place is missing or empty is not drawn.
    std::vector<std::shared_ptr<Material>> materials;

    bool castsShadows = true;

    /// Metres from the camera beyond which it is not drawn.
    float range = std::numeric_limits<float>::infinity();

private:
    void OnEnable() override;

    Handle<Backdrop> _backdrop;
};

} // namespace engine
