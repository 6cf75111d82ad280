#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Event.h"

namespace core {

/// Something with health that collisions wear down.
class IDamageable : public virtual engine::Owner {
public:
    /// `collisionPoint` is in world space.
    virtual void Damage(float value, engine::Vec3 collisionPoint) = 0;
    [[nodiscard]] virtual float GetHealth() const = 0;
    [[nodiscard]] virtual float GetMaxHealth() const = 0;

    engine::Event<float> OnHealthChanged;
};

} // namespace core
