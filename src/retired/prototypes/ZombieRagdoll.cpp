/*
 * Switches a figure between animation and physics. SetRagdollActive is the one switch for both
 * sides, reached from the first frame, the R key and ZombieTrigger's collision. It acts on the
 * bodies in `rigidbodies`, so that list has to be filled first.
 */
#include "retired/prototypes/ZombieRagdoll.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "engine/scene/Runtime.h"
#include "retired/prototypes/CarController.h"

namespace retired {
namespace {

constexpr float IMPULSE_SCATTER = 0.1F;

} // namespace

void ZombieRagdoll::SetRagdollActive(bool isActive) {
    // Limbs and animator go opposite ways, so that they do not both drive the pose.
    SetKinematic(!isActive);
    animator->SetEnabled(!isActive);
}

void ZombieRagdoll::ApplyImpulse(engine::Vec3 direction) {
    spine->AddForce(direction * impulseForce, engine::ForceMode::Impulse);
}

void ZombieRagdoll::ApplyImpulse() {
    const float scatter = engine::Random().Range(-IMPULSE_SCATTER, IMPULSE_SCATTER);
    // At the default force of 155, the scatter adds at most 15.5 either way along FORWARD.
    ApplyImpulse(impulseDir + engine::FORWARD * scatter);
}

void ZombieRagdoll::Bind() {
    const auto bodies = Object().GetAllInChildren<engine::Rigidbody>();
    rigidbodies.assign(bodies.begin(), bodies.end());
}

void ZombieRagdoll::OnFrame() {
    if (engine::PerRun<engine::Input>().WasKeyPressed("R")) {
        SetRagdollActive(true);
    }
}

void ZombieRagdoll::SetKinematic(bool isKinematic) {
    for (const auto& body : rigidbodies) {
        body->SetKinematic(isKinematic);
    }
}

void ZombieTrigger::OnCreate() {
    Object().Require<engine::Rigidbody>().OnCollisionEnter.Subscribe(this, &ZombieTrigger::OnHit);
}

void ZombieTrigger::OnHit(const engine::Collision& collision) {
    // Searches upwards because the collider that hit may sit on a child of the player.
    if (collision.collider.Object().GetInParent<PlayerTag>() != nullptr) {
        ragdoll->SetRagdollActive(true);
    }
}

} // namespace retired
