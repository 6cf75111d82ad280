/*
 * Bends a piece of road by shifting its bones from their rest poses, kept in initialPositions and
 * initialRotations. RandomizeCurve draws a direction and a strength, and UpdateEverything applies
 * them and then renews the colliders. InitLists has to record the poses first, one for each bone
 * and in the same order.
 */
#include "highway/road/Vexar_CurvedRoad.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/render/MeshSkin.h"
#include "engine/scene/Random.h"
#include "highway/road/Vexar_GetBounds.h"

namespace highway {

using engine::SceneObject;

void Vexar_CurvedRoad::InitLists() {
    initialPositions.clear();
    initialRotations.clear();
    for (const auto& bone : bones) {
        initialPositions.push_back(bone->LocalPosition());
        initialRotations.push_back(bone->LocalRotation());
    }
}

void Vexar_CurvedRoad::InitLists(std::vector<engine::Vec3> positions,
                                 std::vector<engine::Quat> rotations) {
    initialPositions = std::move(positions);
    initialRotations = std::move(rotations);
}

void Vexar_CurvedRoad::RandomizeCurve() {
    engine::Chance& random = engine::Random();
    for (int axis = 0; axis < 3; ++axis) {
        randomVector[axis] = random.Range(-curveVector[axis], curveVector[axis]);
    }

    randomCurveInput = random.Range(minimumCurveAngle, maximumCurveAngle);
    // The two limits give the size of the bend; this draw may flip its sign.
    if (random.Range(0, 2) == 1) {
        randomCurveInput = -randomCurveInput;
    }
    UpdateEverything();
}

void Vexar_CurvedRoad::UpdateEverything() {
    // Fewer than two bones are left alone, as the division below would be by zero.
    for (std::size_t i = 0; i < bones.size() && bones.size() >= 2; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(bones.size() - 1);
        SceneObject& bone = *bones[i];
        // Offsets start from the rest position, so repeated calls do not add up. With five bones,
        // bone 2 is at 0.5; if the curve gives 0.3 there and the input is 10, it moves by 3 *
        // randomVector.
        bone.SetLocalPosition(initialPositions.at(i) +
                              randomVector * (randomCurveInput * curve.Evaluate(along)));
        bone.SetLocalRotation(initialRotations.at(i));

        if (i > 0) {
            // The previous bone has already been moved in this pass, so the bones must be handled
            // in order. Looking back at it and turning by 180 degrees makes this one face onwards.
            bone.LookAt(bones[i - 1]->Position());
            bone.Rotate({0, 180, 0});
        }
    }

    UpdateColliders();
}

void Vexar_CurvedRoad::UpdateColliders() {
    for (SkinnedColliders& entry : skinnedColliders) {
        if (entry.skinnedMeshRenderer && entry.meshCollider) {
            // The collider takes a fixed mesh, so the bent shape has to be baked again after every
            // change of the bones.
            entry.bakedMesh = entry.skinnedMeshRenderer->BakeMesh();
            entry.meshCollider->mesh = entry.bakedMesh;
        }
    }
}

void Vexar_CurvedRoad::SetEndPosition() {
    endPoint = Object().FindChild("EndPoint");
    if (!endPoint) {
        endPoint = Object().AddChild("EndPoint");
    }

    // Going back to the local origin first keeps repeated calls from pushing the point further
    // out.
    endPoint->ResetLocalPose();
    endPoint->SetPosition(endPoint->Position() +
                          engine::FORWARD * Vexar_GetBounds::GetBoundsSize(Object()).z);
}

void Vexar_CurvedRoad::FindBones() {
    bones.clear();
    for (SceneObject* child : Object().Children()) {
        if (child->Name().find("Bone") != std::string::npos) {
            AddBone(*child);
        }
    }
}

void Vexar_CurvedRoad::ClearBones() {
    // The member is emptied before anything is destroyed, so it never holds bones that have gone.
    for (const auto& bone : std::exchange(bones, {})) {
        if (bone) {
            bone->DestroyNow();
        }
    }
}

void Vexar_CurvedRoad::OnCreate() {
    if (!splineContainer) {
        splineContainer = Object().Get<engine::SplineContainer>();
    }
    InitLists();
}

} // namespace highway
