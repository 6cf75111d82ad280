/*
 * Moves and turns the camera's object after its targets, with a lag that shrinks over time.
 * Advance follows before it aims, because the aim starts from the new position. Until a step with
 * a target has settled the camera, damping is ignored and it jumps into place.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float LAG_LEFT_AFTER_DAMPING = 0.01F;

Quat AxesOf(const SceneObject& target, VirtualCamera::Binding binding) {
    if (binding == VirtualCamera::Binding::TargetYaw) {
        return LookRotation(ProjectOnPlane(target.Forward(), UP));
    }

    return binding == VirtualCamera::Binding::Target ? target.Rotation() : Quat{};
}

} // namespace

void VirtualCamera::OnCreate() {
    // The remembered point is in world space, so it must move with the origin, or the shift would
    // look like lag.
    Runtime::Current().OriginShifted.Subscribe(this,
                                               [this](Vec3 offset) { _followedPoint += offset; });
}

void VirtualCamera::OnEnable() {
    Listed::OnEnable();
    Snap();
}

void VirtualCamera::Advance(float seconds) {
    if (follow) {
        Follow(seconds);
    }

    if (lookAt) {
        Aim(seconds);
    }

    _isSettled = follow || lookAt;
}

void VirtualCamera::Follow(float seconds) {
    _followedAxes = Slerp(_followedAxes, AxesOf(*follow, binding), CatchUp(turnDamping, seconds));

    Vec3 lag = glm::inverse(_followedAxes) * (follow->Position() - _followedPoint);
    // The lag is measured along the followed axes, so each one can have its own damping.
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        lag[axis] *= 1 - CatchUp(followDamping[axis], seconds);
    }

    _followedPoint = follow->Position() - _followedAxes * lag;
    Object().SetPosition(_followedPoint + _followedAxes * followOffset);
}

void VirtualCamera::Aim(float seconds) {
    const Vec3 point = lookAt->Position() + lookAt->TransformDirection(aimOffset);
    _aim = Slerp(_aim, LookRotation(point - Object().Position()), CatchUp(aimDamping, seconds));
    Object().SetRotation(_aim);
}

float VirtualCamera::CatchUp(float damping, float seconds) const {
    // The share depends on time and not on the number of steps: with a damping of 1, half a second
    // makes up 0.9 of the lag, and another half leaves 0.01.
    return _isSettled && damping > 0 ? 1 - std::pow(LAG_LEFT_AFTER_DAMPING, seconds / damping) : 1;
}

} // namespace engine
