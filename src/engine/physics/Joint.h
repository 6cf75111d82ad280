#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

/// Pins the Rigidbody on its object to another, where and as the two stand in the joint's first
/// physics step. The two do not collide with each other.
class Joint final : public Component {
public:
    Handle<Rigidbody> connectedBody;

    /// The pivot, in its object's space.
    Vec3 anchor;

    /// How far it may turn either way about each of its own axes, in degrees: 0 locks the axis,
    /// and y allows less than 90.
    Vec3 angularLimits;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// The pivot and its own axes, in the space of the connected body's object.
    Vec3 _connectedAnchor;
    Quat _connectedAxes;
    bool _isPinned = false;
};

} // namespace engine
