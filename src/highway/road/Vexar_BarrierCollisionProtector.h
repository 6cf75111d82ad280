#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace highway {

/// Beside a trigger along a barrier: stops a car in it from turning and eases it back to the road.
class Vexar_BarrierCollisionProtector final : public engine::Component {
public:
    enum class CollisionSide { Left, Right };

    /// The side of the road that the barrier stands on.
    CollisionSide collisionSide = CollisionSide::Left;

private:
    void OnCreate() override;
    void PushBack(const engine::Collider& other) const;
};

} // namespace highway
