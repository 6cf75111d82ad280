/*
 * Orbits a target. Drags and the automatic turn change just the wanted yaw and pitch; OnLateFrame
 * then limits the pitch, eases the rotation towards them and places the camera behind the target.
 */
#include "showroom/menu/Vexar_Camera_Showroom.h"

#include "engine/scene/Time.h"
#include "showroom/menu/Vexar_MainMenuManager.h"

namespace showroom {

using engine::Time;

namespace {

constexpr float FULL_TURN = 360;
constexpr float DEGREES_PER_UNIT = 0.04F;
constexpr float LARGEST_YAW_STEP = 10;

} // namespace

float Vexar_Camera_Showroom::ClampAngle(float angle, float min, float max) {
    if (std::abs(angle) > FULL_TURN) {
        // One turn at most comes off: 370 becomes 10, but 730 becomes 370 and is then clamped to
        // `max`.
        angle -= engine::Sign(angle) * FULL_TURN;
    }
    return engine::Clamp(angle, min, max);
}

void Vexar_Camera_Showroom::OnDrag(const engine::PointerEvent& pointerData) {
    const engine::Vec2 turn = pointerData.delta * dragSpeed * DEGREES_PER_UNIT;
    // At a `dragSpeed` of 10, a delta of 50 gives 20 degrees, cut to 10. The pitch has no such
    // step limit; OnLateFrame clamps it.
    orbitX += engine::Clamp(turn.x, -LARGEST_YAW_STEP, LARGEST_YAW_STEP);
    orbitY -= turn.y;
}

void Vexar_Camera_Showroom::TargetSpawnLocation() {
    if (const auto* manager = Vexar_MainMenuManager::Instance()) {
        target = manager->carSpawnLocation;
    }
}

void Vexar_Camera_Showroom::OnEnable() {
    Object().SetRotation(engine::Euler(orbitY, orbitX, 0));
}

void Vexar_Camera_Showroom::OnLateFrame() {
    if (!target) {
        return;
    }

    if (orbitingNow) {
        orbitX += Time::Delta() * orbitSpeed;
    }
    orbitY = ClampAngle(orbitY, minY, maxY);

    const engine::Quat rotation = engine::Slerp(
        Object().Rotation(), engine::Euler(orbitY, orbitX, 0), Time::Delta() * smoothSpeed);
    // Uses the eased rotation for the position too, which keeps the target straight ahead during a
    // turn.
    Object().SetPose(target->Position() - rotation * engine::FORWARD * distance, rotation);
}

} // namespace showroom
