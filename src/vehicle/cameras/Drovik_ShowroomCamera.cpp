/*
 * Adds drags and the automatic turn to a yaw and a pitch, then poses the object at a fixed
 * distance from the aim point, facing it.
 */
#include "vehicle/cameras/Drovik_ShowroomCamera.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace vehicle {

namespace {

constexpr float DRAG_SCALE = 0.02F;

} // namespace

void Drovik_ShowroomCamera::OnDrag(engine::Vec2 delta) {
    // By default 10 * 0.02 gives 0.2 degrees for each unit dragged.
    orbitX += delta.x * dragSpeed * DRAG_SCALE;
    orbitY -= delta.y * dragSpeed * DRAG_SCALE;
}

void Drovik_ShowroomCamera::OnLateFrame() {
    if (!target) {
        engine::LogWarning("Camera target not found!");
        // Disabling limits the warning to one; the part must be enabled again once a target is
        // set.
        SetEnabled(false);
        return;
    }

    if (orbitingNow) {
        orbitX += orbitSpeed * engine::Time::Delta();
    }
    orbitY = engine::Clamp(orbitY, minY, maxY);

    const engine::Quat rotation = engine::Euler(orbitY, orbitX, 0);
    Object().SetPose(target->Position() + aimOffset - rotation * engine::FORWARD * distance,
                     rotation);
}

} // namespace vehicle
