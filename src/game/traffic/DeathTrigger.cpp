/*
 * Deals fatal damage to the player's car when its body enters the collider beside this component.
 */
#include "game/traffic/DeathTrigger.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/race/CarHealth.h"
#include "game/race/PlayerBodyTag.h"

namespace game {
namespace {

constexpr float FATAL_DAMAGE = 999;

void Kill(const engine::Collider& visitor) {
    const engine::SceneObject& body = visitor.Object();
    auto* health = body.GetInParent<CarHealth>();

    // The tag must be on the entering object itself, while the health may sit on a parent.
    // Untagged colliders of the same car therefore do nothing.
    if (body.Get<PlayerBodyTag>() != nullptr && health != nullptr) {
        engine::LogInfo("DeathTrigger do damage");
        health->Damage(FATAL_DAMAGE, body.Position());
    }
}

} // namespace

void DeathTrigger::OnCreate() {
    Object().Require<engine::Collider>().OnTriggerEnter.Subscribe(this, Kill);
}

} // namespace game
