#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace retired {

/// A figure that is animated until it is hit, or R is pressed, and then falls on its joints.
class ZombieRagdoll final : public engine::Component {
public:
    void SetRagdollActive(bool isActive);

    /// Stops every limb where it is.
    void Freeze() { SetKinematic(true); }

    /// Pushes the spine; without a direction, along `impulseDir` and a little to one side.
    void ApplyImpulse(engine::Vec3 direction);
    void ApplyImpulse();

    /// Fills `rigidbodies` with those below it.
    void Bind();

    /// Whatever moves the limbs while the figure stands.
    engine::Handle<engine::Component> animator;
    engine::Handle<engine::Rigidbody> spine;
    engine::Vec3 impulseDir;
    float impulseForce = 155;
    std::vector<engine::Handle<engine::Rigidbody>> rigidbodies;

private:
    void OnFirstFrame() override { SetRagdollActive(false); }
    void OnFrame() override;
    void SetKinematic(bool isKinematic);
};

/// Fells the ragdoll when the body on its own object is hit by the player.
class ZombieTrigger final : public engine::Component {
public:
    void Test1() { ragdoll->SetRagdollActive(true); }
    void Test2() { ragdoll->ApplyImpulse(); }

    engine::Handle<ZombieRagdoll> ragdoll;

private:
    void OnCreate() override;
    void OnHit(const engine::Collision& collision);
};

} // namespace retired
