/*
 * Each late frame the caliper takes the hub's rotation, with 0 passed as the angle so that it does
 * not spin, and the wheel model's position if it follows the hub.
 */
#include "vehicle/visuals/Drovik_Caliper.h"

#include "engine/log/Log.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

void Drovik_Caliper::OnCreate() {
    if (!wheelCollider) {
        engine::LogError("WheelCollider is not selected for this caliper named {}", Name());
        SetEnabled(false);
    }
}

void Drovik_Caliper::OnLateFrame() {
    if (!wheelCollider || !wheelCollider->wheelModel) {
        return;
    }

    Object().SetRotation(wheelCollider->HubRotation(0));
    if (followsHub) {
        Object().SetPosition(wheelCollider->wheelModel->Position());
    }
}

} // namespace vehicle
