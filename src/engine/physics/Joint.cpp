/*
 * Enters the joint in the physics world while enabled, unpinned afresh each time.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/Runtime.h"

namespace engine {

void Joint::OnEnable() {
    _isPinned = false;
    PerRun<PhysicsWorld>().Add(*this);
}

void Joint::OnDisable() {
    PerRun<PhysicsWorld>().Remove(*this);
}

} // namespace engine
