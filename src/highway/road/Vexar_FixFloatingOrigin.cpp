/*
 * Watches the z of the player's car each frame and, once it reaches the limit, shifts the world
 * back by one offset. The whole shift happens within a single call, so the moved objects keep
 * their distances from each other, and the event goes out last with the same offset.
 */
#include "highway/road/Vexar_FixFloatingOrigin.h"

#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "highway/lanes/Vexar_LaneManager.h"
#include "highway/road/Vexar_CurvedRoadManager.h"
#include "highway/traffic/Vexar_TrafficManager.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/services/Drovik_SceneManager.h"

namespace highway {

using engine::SceneObject;

namespace {

const engine::Handle<vehicle::Drovik_CarController>& PlayerVehicle() {
    return vehicle::Drovik_SceneManager::Instance().activePlayerVehicle;
}

void Move(SceneObject& object, engine::Vec3 offset) {
    object.SetPosition(object.Position() + offset);
}

/// The container itself stays, or its children's own coordinates would grow for ever.
void MoveChildren(const engine::Handle<SceneObject>& container, engine::Vec3 offset) {
    for (int i = 0; container && i < container->ChildCount(); ++i) {
        Move(container->Child(i), offset);
    }
}

} // namespace

void Vexar_FixFloatingOrigin::OnFrame() {
    if (PlayerVehicle() && PlayerVehicle()->Object().Position().z >= zLimit) {
        ResetBack();
    }
}

void Vexar_FixFloatingOrigin::ResetBack() const {
    // The shift is the limit and not the car's own z, so the overshoot is kept: with a limit of
    // 2000, a car at 2003 lands at 3.
    const engine::Vec3 offset = engine::FORWARD * -zLimit;
    Move(PlayerVehicle()->Object(), offset);

    if (const auto* traffic = Vexar_TrafficManager::Instance()) {
        MoveChildren(traffic->spawnedTrafficCarsContainer, offset);
    }
    if (const auto* roads = Vexar_CurvedRoadManager::Instance()) {
        MoveChildren(roads->spawnedRoadsContainer, offset);
    }
    if (auto* lanes = Vexar_LaneManager::Instance()) {
        lanes->UpdateWaypoints();
    }
    if (const auto* camera = engine::Camera::Main()) {
        Move(camera->Object().Root(), offset);
    }
    // For holders of world positions in plain fields, such as the waypoint of a traffic car, which
    // moving the objects does not reach.
    engine::Runtime::Current().OriginShifted.Invoke(offset);
}

} // namespace highway
