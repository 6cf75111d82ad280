#pragma once

#include <memory>
#include <vector>

#include "engine/render/Model.h"

namespace engine {

/// Merges pieces of geometry into one mesh with a place for each material. A large opaque surface
/// is cut into compact parts, so that what lies outside the narrow view is not drawn, and a long
/// triangle into shorter ones, so that it can be fogged at its corners, which costs far less than
/// fogging every pixel.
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

    /// Cuts a fogged triangle until no side is too long to fog at its corners.
    void AddTriangle(glm::uvec3 corners, std::size_t material);
    void AddWhole(glm::uvec3 corners, std::size_t material);
    [[nodiscard]] std::uint32_t AddMidpoint(std::uint32_t from, std::uint32_t to);
    void AddParts(Triangles::iterator first, Triangles::iterator end, std::size_t material);

    MeshData _data;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<Triangles> _trianglesByMaterial;
};

} // namespace engine
