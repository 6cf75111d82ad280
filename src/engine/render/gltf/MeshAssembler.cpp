#include "engine/render/gltf/MeshAssembler.h"

#include <algorithm>

namespace engine {
namespace {

// A part is halved while it is over both limits.
constexpr std::ptrdiff_t PART_TRIANGLES = 2000;
constexpr float PART_METRES = 20;

} // namespace

void MeshAssembler::Add(const MeshData& piece, const std::shared_ptr<Material>& material,
                        const Mat4& matrix) {
    const auto place =
        static_cast<std::size_t>(std::ranges::find(_materials, material) - _materials.begin());
    if (place == _materials.size()) {
        _materials.push_back(material);
        _trianglesByMaterial.emplace_back();
    }

    const auto base = static_cast<std::uint32_t>(_data.positions.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3{matrix}));
    for (std::size_t vertex = 0; vertex < piece.positions.size(); ++vertex) {
        _data.positions.emplace_back(matrix * Vec4{piece.positions[vertex], 1});
        _data.normals.push_back(glm::normalize(normalMatrix * piece.normals.at(vertex)));
        _data.colors.push_back(piece.colors.at(vertex));
    }

    if (!piece.uvs.empty()) {
        _data.uvs.resize(base);
        _data.uvs.insert(_data.uvs.end(), piece.uvs.begin(), piece.uvs.end());
    }

    const bool isMirrored = glm::determinant(normalMatrix) < 0;
    for (std::size_t index = 0; index + 2 < piece.indices.size(); index += 3) {
        glm::uvec3 corners{piece.indices[index], piece.indices[index + 1],
                           piece.indices[index + 2]};
        corners += base;
        if (isMirrored) {
            std::swap(corners.y, corners.z);
        }

        const Vec3 sum = _data.positions.at(corners.x) + _data.positions.at(corners.y) +
                         _data.positions.at(corners.z);
        _trianglesByMaterial[place].push_back({corners, sum / 3.0F});
    }
}

void MeshAssembler::Finish(ModelNode& node) && {
    if (_materials.empty()) {
        return;
    }

    for (std::size_t place = 0; place < _materials.size(); ++place) {
        AddParts(_trianglesByMaterial[place].begin(), _trianglesByMaterial[place].end(), place);
    }

    if (!_data.uvs.empty()) {
        _data.uvs.resize(_data.positions.size());
    }

    // Copying leaves behind the room that the lists grew by.
    node.mesh = std::make_shared<Mesh>(_data);
    node.materials = std::move(_materials);
}

void MeshAssembler::AddParts(Triangles::iterator first, Triangles::iterator end,
                             std::size_t material) {
    if (end - first > PART_TRIANGLES && _materials[material]->blend == BlendMode::Opaque) {
        Bounds bounds{first->center, first->center};
        std::for_each(first, end, [&](const Triangle& each) { bounds.Encapsulate(each.center); });

        const int axis = bounds.Size().x > bounds.Size().z ? 0 : 2;
        if (bounds.Size()[axis] > PART_METRES) {
            // Keeping the order keeps neighbouring triangles, which share vertices, together.
            const float middle = bounds.Center()[axis];
            const auto split = std::stable_partition(
                first, end, [&](const Triangle& each) { return each.center[axis] < middle; });
            AddParts(first, split, material);
            AddParts(split, end, material);
            return;
        }
    }

    _data.parts.push_back({.firstIndex = _data.indices.size(),
                           .indexCount = static_cast<std::size_t>(end - first) * 3,
                           .material = material});
    std::for_each(first, end, [this](const Triangle& each) {
        _data.indices.insert(_data.indices.end(), {each.corners.x, each.corners.y, each.corners.z});
    });
}

} // namespace engine
