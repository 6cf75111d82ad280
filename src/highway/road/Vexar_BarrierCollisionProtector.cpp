/*
 * While a car stays in the trigger, each callback takes away its sideways motion and gives it a
 * push towards the road. It works in world axes, so it suits a road that runs along z.
 */
#include "highway/road/Vexar_BarrierCollisionProtector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/Drovik_CarController.h"

namespace highway {

void Vexar_BarrierCollisionProtector::OnCreate() {
    Object().Require<engine::Collider>().OnTriggerStay.Subscribe(
        this, &Vexar_BarrierCollisionProtector::PushBack);
}

void Vexar_BarrierCollisionProtector::PushBack(const engine::Collider& other) const {
    const auto* car = other.Object().GetInParent<vehicle::Drovik_CarController>();
    if (car == nullptr) {
        return;
    }

    engine::Rigidbody& body = car->Rigid();
    body.SetVelocity(engine::ProjectOnPlane(body.Velocity(), engine::RIGHT));
    // Keeps only the turning about the x axis, which is pitch; yaw and roll are dropped.
    body.SetAngularVelocity(engine::RIGHT * body.AngularVelocity().x);
    body.AddForce(collisionSide == CollisionSide::Left ? engine::RIGHT : -engine::RIGHT,
                  engine::ForceMode::VelocityChange);
}

} // namespace highway
