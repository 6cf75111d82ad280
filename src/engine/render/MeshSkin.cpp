/*
 * Bends a mesh by blending, for each vertex, the movements of two neighbouring bones. Bind records
 * the rest pose and each vertex's place along the chain. OnLateFrame compares the current
 * movements with those last shown and swaps in a freshly baked mesh when they differ. Baking
 * starts from _unbent each time, so errors do not add up.
 */
#include "engine/render/MeshSkin.h"

#include <algorithm>
#include <stdexcept>

#include <glm/ext/matrix_relational.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Less than this is rounding, as when the object and its bones are moved together.
constexpr float SMALLEST_MOVEMENT = 0.005F;

// Needs at least two stations in ascending order. Leaving the first and last out of the search
// keeps a neighbour on both sides: for stations 0, 10, 20 and z 15, `next` is the third, giving 1
// + 0.5.
float PlaceAmong(const std::vector<float>& stations, float z) {
    const auto next = std::upper_bound(stations.begin() + 1, stations.end() - 1, z);
    return static_cast<float>(next - stations.begin() - 1) + InverseLerp(*(next - 1), *next, z);
}

bool IsAlike(const Mat4& a, const Mat4& b) {
    return glm::all(glm::equal(a, b, SMALLEST_MOVEMENT));
}

} // namespace

void MeshSkin::Bind(const std::vector<Handle<SceneObject>>& bones) {
    _unbent = Object().Require<MeshRenderer>().mesh;
    if (!_unbent || bones.size() < 2) {
        throw std::invalid_argument("A skin needs a mesh and at least two bones");
    }

    _bones.clear();
    std::vector<float> stations;
    for (const Handle<SceneObject>& bone : bones) {
        _bones.push_back({bone, glm::inverse(bone->WorldMatrix()) * Object().WorldMatrix()});
        stations.push_back(bone->Position().z);
    }

    _places.clear();
    for (const Vec3& position : _unbent->Data().positions) {
        _places.push_back(PlaceAmong(stations, Object().TransformPoint(position).z));
    }

    _shownMovements = Movements();
}

std::shared_ptr<Mesh> MeshSkin::BakeMesh() const {
    if (!_unbent) {
        throw std::logic_error("A skin cannot be baked before it is bound");
    }

    const std::vector<Mat4> movements = Movements();
    MeshData data = _unbent->Data();
    for (std::size_t vertex = 0; vertex < _places.size(); ++vertex) {
        // The chain's end has no next bone: with four bones, place 3 becomes bone 2 with a share
        // of 1.
        const auto bone = std::min(static_cast<std::size_t>(_places[vertex]), _bones.size() - 2);
        const float share = _places[vertex] - static_cast<float>(bone);
        const Mat4 movement = movements[bone] * (1 - share) + movements[bone + 1] * share;

        data.positions[vertex] = movement * Vec4{data.positions[vertex], 1};
        if (!data.normals.empty()) {
            // The w of 0 keeps translation out, and normalizing restores the length that blending
            // matrices can change.
            data.normals[vertex] = Normalized(Vec3{movement * Vec4{data.normals[vertex], 0}});
        }
    }

    return std::make_shared<Mesh>(std::move(data));
}

void MeshSkin::OnLateFrame() {
    std::vector<Mat4> movements = Movements();
    if (!std::ranges::equal(movements, _shownMovements, IsAlike)) {
        Object().Require<MeshRenderer>().mesh = BakeMesh();
        _shownMovements = std::move(movements);
    }
}

// While nothing has moved since Bind, the product cancels to the identity, as it does when object
// and bones move together. A bone that is gone counts as unmoved.
std::vector<Mat4> MeshSkin::Movements() const {
    const Mat4 toObject = glm::inverse(Object().WorldMatrix());

    std::vector<Mat4> movements;
    for (const Bone& bone : _bones) {
        movements.push_back(bone.object ? toObject * bone.object->WorldMatrix() * bone.fromMesh
                                        : Mat4{1});
    }

    return movements;
}

} // namespace engine
