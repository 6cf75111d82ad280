/*
 * Swaps the wheel models and, if asked, the radius of the physics wheels, keeping what is needed
 * to put both back. ChangeWheels undoes the previous swap, hides the originals and notes them in
 * defaultWheelObj, and notes each new model with the old radius in _fitted. RemoveFittedWheels
 * uses up both lists. UpdateWheel commits only when the index exists.
 */
#include "vehicle/customization/Drovik_VehicleUpgrade_WheelManager.h"

#include "engine/assets/Config.h"
#include "engine/log/Log.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Model.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

using engine::SceneObject;

namespace {

constexpr float HALF_TURN = 180;

float LargestExtent(const engine::Mesh& mesh) {
    const engine::Vec3 extents = mesh.LocalBounds().Extents();
    // The axle lies along x, so y and z normally decide: extents of 0.12, 0.34 and 0.34 give a
    // radius of 0.34.
    return std::max({extents.x, extents.y, extents.z});
}

} // namespace

const Drovik_ChangableWheels& Drovik_ChangableWheels::Instance() {
    return engine::LoadConfig<Drovik_ChangableWheels>("vehicle/changable_wheels");
}

void Drovik_VehicleUpgrade_WheelManager::Initialize() {
    // Comes first so that a stored index that no longer exists leaves the car on its original
    // wheels.
    Restore();
    if (Loadout().wheel != NOTHING_CHOSEN) {
        UpdateWheelWithoutSave(Loadout().wheel);
    }
}

void Drovik_VehicleUpgrade_WheelManager::Restore() {
    wheelIndex = NOTHING_CHOSEN;
    RemoveFittedWheels();
}

void Drovik_VehicleUpgrade_WheelManager::UpdateWheel(int index) {
    if (UpdateWheelWithoutSave(index)) {
        Commit();
    }
}

bool Drovik_VehicleUpgrade_WheelManager::UpdateWheelWithoutSave(int index) {
    const auto& [model, wheels] = Drovik_ChangableWheels::Instance();
    if (index < 0 || index >= std::ssize(wheels)) {
        engine::LogError("Drovik_ChangableWheels doesn't have that wheelIndex numbered {}", index);
        return false;
    }

    wheelIndex = index;
    ChangeWheels(engine::Model::Load(model).Node(wheels[index]), true);
    return true;
}

void Drovik_VehicleUpgrade_WheelManager::ChangeWheels(const engine::ModelNode& wheel,
                                                      bool applyRadius) {
    // Has to precede the loop, which records the current radius as the default. Without it, going
    // from a fitted 0.34 to 0.36 would record 0.34 as the car's own.
    RemoveFittedWheels();

    for (const auto& part : CarController().AllWheelColliders()) {
        if (!part || !part->wheelModel) {
            continue;
        }

        for (SceneObject* original : part->wheelModel->Children()) {
            // Children that were already hidden aren't noted, so they stay hidden when the
            // originals return.
            if (original->IsActiveSelf()) {
                original->SetActive(false);
                defaultWheelObj.emplace_back(original);
            }
        }

        SceneObject& model = wheel.Instantiate(*part->wheelModel);
        model.ResetLocalPose();
        // The nodes are right-hand wheels, so those on the negative side of x are turned round.
        if (part->Object().LocalPosition().x < 0) {
            model.Rotate({0, HALF_TURN, 0});
        }

        engine::WheelCollider& collider = part->WheelCollider();
        _fitted.push_back({model, collider, collider.radius});
        if (applyRadius && wheel.mesh) {
            collider.radius = LargestExtent(*wheel.mesh);
        }
    }
}

void Drovik_VehicleUpgrade_WheelManager::RemoveFittedWheels() {
    for (const auto& [model, collider, defaultRadius] : std::exchange(_fitted, {})) {
        if (model && collider) {
            // ChangeWheels walks the hub's children right after this, and would take an old model
            // that was still there for an original.
            model->DestroyNow();
            collider->radius = defaultRadius;
        }
    }

    for (const auto& original : std::exchange(defaultWheelObj, {})) {
        if (original) {
            original->SetActive(true);
        }
    }
}

} // namespace vehicle
