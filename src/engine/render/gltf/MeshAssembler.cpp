/*
 * Gathers triangles from several pieces into one vertex list, grouped by material, and writes the
 * index list only at the end. Adding a piece moves its vertices, splits the long sides of fogged
 * triangles and files each result with its centre. Finishing then uses those centres to cut large
 * opaque groups into parts by position. Indices point into the one growing vertex list, so new
 * vertices must go at its end.
 */
#include "engine/render/gltf/MeshAssembler.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// A part is halved while it is over both limits.
constexpr std::ptrdiff_t PART_TRIANGLES = 2000;
constexpr float PART_METRES = 20;

} // namespace

void MeshAssembler::Add(const MeshData& piece, const std::shared_ptr<Material>& material,
                        const Mat4& matrix) {
    // A material's place is the same in both lists, and parts later refer to it by that number.
    // Materials are told apart by pointer.
    const auto place =
        static_cast<std::size_t>(std::ranges::find(_materials, material) - _materials.begin());
    if (place == _materials.size()) {
        _materials.push_back(material);
        _trianglesByMaterial.emplace_back();
    }

    // Indices of the piece count from its own first vertex: with 100 vertices already stored, its
    // index 2 becomes 102.
    const auto base = static_cast<std::uint32_t>(_data.positions.size());
    // The inverse transpose keeps normals at right angles to their surfaces under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3{matrix}));
    for (std::size_t vertex = 0; vertex < piece.positions.size(); ++vertex) {
        _data.positions.emplace_back(matrix * Vec4{piece.positions[vertex], 1});
        _data.normals.push_back(glm::normalize(normalMatrix * piece.normals.at(vertex)));
        _data.colors.push_back(piece.colors.at(vertex));
    }

    if (!piece.uvs.empty()) {
        // Earlier pieces may have come without texture coordinates; blank ones are put in for
        // them, so that each entry matches its vertex.
        _data.uvs.resize(base);
        _data.uvs.insert(_data.uvs.end(), piece.uvs.begin(), piece.uvs.end());
    }

    // A mirroring matrix turns triangles over, so 0, 1, 2 is stored as 0, 2, 1 to keep the front
    // in front.
    const bool isMirrored = glm::determinant(normalMatrix) < 0;
    for (std::size_t index = 0; index + 2 < piece.indices.size(); index += 3) {
        glm::uvec3 corners{piece.indices[index], piece.indices[index + 1],
                           piece.indices[index + 2]};
        corners += base;
        if (isMirrored) {
            std::swap(corners.y, corners.z);
        }

        if (material->fog) {
            AddTriangle(corners, place);
        } else {
            AddWhole(corners, place);
        }
    }
}

// Recurses until each side is within the limit: a side 2.5 times as long as allowed is halved to
// 1.25 and then to 0.625.
void MeshAssembler::AddTriangle(glm::uvec3 corners, std::size_t material) {
    const std::array<std::uint32_t, 3> corner{corners.x, corners.y, corners.z};
    std::array<bool, 3> isLong{};
    for (std::size_t side = 0; side < 3; ++side) {
        // Whether a side is split depends on its ends alone, so the triangle on its other side
        // splits it at the same point and no crack opens between them.
        isLong[side] =
            glm::distance(_data.positions[corner[side]], _data.positions[corner[(side + 1) % 3]]) >
            LONGEST_VERTEX_FOG_EDGE;
    }

    const auto longSides = std::ranges::count(isLong, true);
    if (longSides == 0) {
        AddWhole(corners, material);
        return;
    }

    // Turned so that the first side is long and, with two, the second one too.
    std::size_t first = 0;
    // With sides 0 and 2 long, `first` ends at 2, and the sides in order are then 2, 0 and 1.
    // Turning the corners keeps the winding.
    while (!isLong[first] || (longSides == 2 && !isLong[(first + 1) % 3])) {
        ++first;
    }

    const std::uint32_t a = corner[first];
    const std::uint32_t b = corner[(first + 1) % 3];
    const std::uint32_t c = corner[(first + 2) % 3];
    const std::uint32_t ab = AddMidpoint(a, b);
    if (longSides == 1) {
        AddTriangle({a, ab, c}, material);
        AddTriangle({ab, b, c}, material);
        return;
    }

    const std::uint32_t bc = AddMidpoint(b, c);
    if (longSides == 2) {
        AddTriangle({ab, b, bc}, material);
        AddTriangle({a, ab, bc}, material);
        AddTriangle({a, bc, c}, material);
        return;
    }

    const std::uint32_t ca = AddMidpoint(c, a);
    AddTriangle({a, ab, ca}, material);
    AddTriangle({ab, b, bc}, material);
    AddTriangle({ca, bc, c}, material);
    AddTriangle({ab, bc, ca}, material);
}

void MeshAssembler::AddWhole(glm::uvec3 corners, std::size_t material) {
    const Vec3 sum =
        _data.positions[corners.x] + _data.positions[corners.y] + _data.positions[corners.z];
    _trianglesByMaterial[material].push_back({corners, sum / 3.0F});
}

std::uint32_t MeshAssembler::AddMidpoint(std::uint32_t from, std::uint32_t to) {
    const auto index = static_cast<std::uint32_t>(_data.positions.size());
    _data.positions.push_back((_data.positions[from] + _data.positions[to]) * 0.5F);
    _data.normals.push_back(glm::normalize(_data.normals[from] + _data.normals[to]));
    _data.colors.push_back((_data.colors[from] + _data.colors[to]) * 0.5F);
    // Texture coordinates lag behind when the piece has none; adding one then would give it to the
    // wrong vertex.
    if (_data.uvs.size() > std::max(from, to)) {
        _data.uvs.push_back((_data.uvs[from] + _data.uvs[to]) * 0.5F);
    }

    return index;
}

void MeshAssembler::Finish(ModelNode& node) && {
    // The node keeps the mesh it has when nothing was added, which `ReadNode` counts on.
    if (_materials.empty()) {
        return;
    }

    for (std::size_t place = 0; place < _materials.size(); ++place) {
        AddParts(_trianglesByMaterial[place].begin(), _trianglesByMaterial[place].end(), place);
    }

    // Pieces without texture coordinates may have come last, so the list is filled up to the
    // vertex count.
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
            // The outermost centres are further apart than the limit here, so the middle leaves
            // triangles on both sides and the recursion ends.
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
