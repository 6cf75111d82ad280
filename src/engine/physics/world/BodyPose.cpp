#include "engine/physics/world/BodyPose.h"

#include <utility>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// How far rounding may part an object from its body when both are shifted, in metres.
constexpr float SHIFT_TOLERANCE = 0.02F;

} // namespace

void BodyPose::Reset(const SceneObject& object) {
    _current = _previous = _shown = {object.Position(), object.Rotation()};
    _wasShifted = false;
}

void BodyPose::Adopt(const SceneObject& object) {
    const Pose written{object.Position(), object.Rotation()};
    const float tolerance = std::exchange(_wasShifted, false) ? SHIFT_TOLERANCE : 0;

    if (glm::distance(written.position, _shown.position) > tolerance) {
        Reset(object);
        return;
    }

    // The game has turned the pose that it saw, which lags behind the true one.
    if (written.rotation != _shown.rotation) {
        const Quat turn = written.rotation * glm::conjugate(_shown.rotation);
        _current.rotation = glm::normalize(turn * _current.rotation);
        _previous.rotation = glm::normalize(turn * _previous.rotation);
    }
    _shown = written;
}

void BodyPose::BeginStep(SceneObject& object) {
    Adopt(object);
    Write(object, _current);
    _previous = _current;
}

void BodyPose::FollowStepHooks(const SceneObject& object) {
    // A turn made within a step is part of that step, and is blended like the rest of it.
    const Quat before = _previous.rotation;
    const Vec3 from = _current.position;

    Adopt(object);
    if (_current.position == from) {
        _previous.rotation = before;
    }
}

void BodyPose::Move(SceneObject& object, Vec3 offset, Quat rotation) {
    _current = {_current.position + offset, rotation};
    Write(object, _current);
}

void BodyPose::Show(SceneObject& object, float fraction) {
    Adopt(object);
    Write(object, {Lerp(_previous.position, _current.position, fraction),
                   Lerp(_previous.rotation, _current.rotation, fraction)});
}

void BodyPose::Shift(Vec3 offset) {
    for (Pose* pose : {&_current, &_previous, &_shown}) {
        pose->position += offset;
    }
    _wasShifted = true;
}

void BodyPose::Write(SceneObject& object, const Pose& pose) {
    if (pose != _shown) {
        object.SetPose(pose.position, pose.rotation);
        _shown = {object.Position(), object.Rotation()};
    }
}

} // namespace engine
