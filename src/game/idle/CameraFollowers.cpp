/*
 * Two per-frame followers of the player's car, one sliding sideways and one tracking the road's
 * path; both stand still while there is no car.
 */
#include "game/idle/CameraFollowers.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/car/CarPlayerActor.h"
#include "highway/road/Vexar_PathManager.h"

namespace game {

using engine::Time;
using engine::Vec3;

void FollowerForTarget::Construct(IPlayerCarService& carService) {
    _carService = &carService;
    _startLocalPosition = Object().LocalPosition();
}

void FollowerForTarget::OnFrame() {
    const CarPlayerActor* car = _carService->Player();
    if (car == nullptr) {
        return;
    }

    // The car's position is brought into the parent's space so that it can be compared with the
    // local x.
    const float carX = Object().Parent()->InverseTransformPoint(car->Object().Position()).x;
    const float x = engine::SmoothDamp(Object().LocalPosition().x, carX, _velocity, dampingSpeed,
                                       Time::Delta());

    // Only x follows the car; y and z keep the values read in Construct.
    Object().SetLocalPosition({engine::Clamp(x, -boundariesX, boundariesX), _startLocalPosition.y,
                               _startLocalPosition.z});
}

void SmoothCameraFollow::OnFrame() {
    const CarPlayerActor* car = _carService->Player();
    if (car == nullptr) {
        return;
    }

    const Vec3 onPath =
        highway::Vexar_PathManager::Instance().FindClosestPointOnPath(car->Object().Position());
    // The step is capped by speed: at 5 m/s, a frame of 0.02 s moves it at most 0.1 m.
    const Vec3 position = engine::MoveTowards(Object().Position(), onPath, speed * Time::Delta());

    Object().SetPose(position,
                     engine::Slerp(Object().Rotation(), engine::LookRotation(onPath - position),
                                   rotationSpeed * Time::Delta()));
}

} // namespace game
