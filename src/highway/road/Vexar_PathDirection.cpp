/*
 * Turns an object along the road ahead and expresses the yaw from a given rotation to that heading
 * as a share of a maximum angle. When the path gives no heading, the object keeps its last one.
 */
#include "highway/road/Vexar_PathDirection.h"

#include "engine/scene/Find.h"
#include "highway/road/Vexar_PathManager.h"

namespace highway {

float Vexar_CalculateAngle::CalculateAngle(engine::Quat transformA, engine::Quat transformB,
                                           float steer) {
    const auto heading = [](engine::Quat rotation) {
        const engine::Vec3 forward = rotation * engine::FORWARD;
        return std::atan2(forward.x, forward.z) * engine::RAD_TO_DEG;
    };
    // From a heading of 350 to one of 10 degrees the short way is 20, which a `steer` of 40 turns
    // into 0.5. The result is not clamped, so a larger yaw than `steer` gives more than 1.
    return engine::DeltaAngle(heading(transformA), heading(transformB)) / steer;
}

Vexar_PathDirection& Vexar_PathDirection::Instance() {
    return engine::FindOrCreateInstance<Vexar_PathDirection>();
}

float Vexar_PathDirection::SteeringToRoad(engine::Quat rotation, float offsetAngle,
                                          float maxAngle) const {
    const engine::Quat aim = Object().Rotation() * engine::Euler(0, offsetAngle, 0);
    return Vexar_CalculateAngle::CalculateAngle(rotation, aim, maxAngle);
}

void Vexar_PathDirection::OnFrame() {
    Vexar_PathManager::Instance().FaceAlongPath(Object());
}

} // namespace highway
