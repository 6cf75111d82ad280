/*
 * Runs one looping rotation tween per component; each start resets the rotation and kills the
 * previous tween, so repeated calls do not add up.
 */
#include "core/library/ItemRotator.h"

#include "engine/scene/SceneObject.h"

namespace core {
namespace {

constexpr float MIN_DURATION_SECONDS = 0.1F;

} // namespace

void ItemRotator::OnEnable() {
    if (rotateOnEnable) {
        Rotate();
    }
}

void ItemRotator::Rotate() {
    Object().SetLocalRotation(engine::Quat());
    _rotateTween.Kill();

    // A `duration` of 0 or less becomes 0.1 seconds.
    const float seconds = std::max(duration, MIN_DURATION_SECONDS);
    _rotateTween = engine::TweenRotateBy(Object(), rotateVector, seconds)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(loops)
                       .Unscaled();
}

} // namespace core
