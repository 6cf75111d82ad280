#pragma once

#include <memory>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/SplineContainer.h"
#include "highway/road/Polyline.h"

namespace engine {
class Mesh;
class MeshCollider;
class MeshSkin;
} // namespace engine

namespace highway {

/// One piece of the endless road: a row of bones along its centre line, which advance in world z,
/// and the point where the next piece is attached.
class Vexar_CurvedRoad final : public engine::Component {
public:
    /// A collider that takes the shape of a mesh that the bones bend.
    struct SkinnedColliders {
        engine::Handle<engine::MeshSkin> skinnedMeshRenderer;
        engine::Handle<engine::MeshCollider> meshCollider;
        std::shared_ptr<const engine::Mesh> bakedMesh;
    };

    [[nodiscard]] engine::SplineContainer* SplineContainer() const { return splineContainer.Get(); }

    // Bending. The game uses its pieces as they were made.

    /// Remembers the bones' local poses as the unbent ones.
    void InitLists();
    void InitLists(std::vector<engine::Vec3> positions, std::vector<engine::Quat> rotations);

    /// Draws a new direction and strength, and bends the piece by them.
    void RandomizeCurve();
    void UpdateEverything();

    /// Gives each of `skinnedColliders` the shape that its mesh has now.
    void UpdateColliders();

    // Authoring

    /// Puts the child "EndPoint" as far ahead as the piece's meshes are long.
    void SetEndPosition();

    /// Takes the direct children with "Bone" in their names.
    void FindBones();
    void CheckBonesOrder() { bones = SortByZPosition(bones); }
    void AddBone(engine::SceneObject& value) { bones.emplace_back(value); }

    /// Destroys the bones' objects at once.
    void ClearBones();

    /// The centre line; the one on the same object unless it is set.
    engine::Handle<engine::SplineContainer> splineContainer;
    Polyline bones;

    /// The range of a random bend's strength.
    float minimumCurveAngle = 30;
    float maximumCurveAngle = 90;

    /// The next piece takes its world pose.
    engine::Handle<engine::SceneObject> endPoint;

    /// How much of the bend applies along the piece, from its start at 0 to its end at 1.
    engine::Curve curve{{0, 0}, {0.5F, 1}, {1, 0}};
    float randomCurveInput = 1;

    /// How far a random bend's direction may reach along each axis.
    engine::Vec3 curveVector{1, 1, 1};
    engine::Vec3 randomVector{1, 1, 1};

    std::vector<engine::Vec3> initialPositions;
    std::vector<engine::Quat> initialRotations;
    std::vector<SkinnedColliders> skinnedColliders;

    /// Metres from the centre line to either edge.
    float roadWidth = 5.5F;

private:
    void OnCreate() override;
};

} // namespace highway
