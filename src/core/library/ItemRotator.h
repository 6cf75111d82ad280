#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace core {

/// Spins a decoration, such as the rays behind a reward, at a constant speed on unscaled time.
class ItemRotator final : public engine::Component {
public:
    /// Starts over from no rotation.
    void Rotate();

    bool rotateOnEnable = false;

    /// The turn of one loop in degrees; it may be a full one.
    engine::Vec3 rotateVector;

    /// Of one loop, in seconds.
    float duration = 0.5F;
    int loops = engine::Tween::FOREVER;

private:
    void OnEnable() override;
    void OnDisable() override { _rotateTween.Kill(); }

    engine::Tween _rotateTween;
};

} // namespace core
