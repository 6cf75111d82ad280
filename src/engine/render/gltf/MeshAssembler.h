#pragma once

#include <memory>
#include <vector>

#include "engine/render/Model.h"

namespace engine {

/// Merges pieces of geometry into one mesh with a place for each material. A large opaque surface
/// is cut into compact parts, so that what lies outside the narrow view is not drawn.
class MeshAssembler {
public:
    /// `piece` has normals and colours, and is moved by `matrix`.
    void Add(const MeshData& piece, const std::shared_ptr<Material>& material, const Mat4& matrix);

    /// Gives the node the mesh and its materials, if anything was added.
    void Finish(ModelNode& node) &&;

private:
    struct Triangle {
        glm::uvec3 corners;
        Vec3 center;
    };

    using Triangles = std::vector<Triangle>;

    void AddParts(Triangles::iterator first, Triangles::iterator end, std::size_t material);

    MeshData _data;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<Triangles> _trianglesByMaterial;
};

} // namespace engine
