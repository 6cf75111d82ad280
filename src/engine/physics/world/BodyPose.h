#pragma once

#include "engine/math/Math.h"

namespace engine {

class SceneObject;

/// A body's true pose and the one before it. It shares the body's object with the game, so it
/// remembers what it last wrote there, to tell what the game has written since.
class BodyPose {
public:
    /// Takes the object's pose as the truth.
    void Reset(const SceneObject& object);

    /// Gives the object the true pose, from which the next step sets out.
    void BeginStep(SceneObject& object);
    void FollowStepHooks(const SceneObject& object);
    void Move(SceneObject& object, Vec3 offset, Quat rotation);

    /// Gives the object the pose that lies `fraction` of the way through the last step.
    void Show(SceneObject& object, float fraction);

    /// The whole world, and the object with it, is moved by `offset`.
    void Shift(Vec3 offset);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;

        bool operator==(const Pose&) const = default;
    };

    /// Takes over what the game has written to the object.
    void Adopt(const SceneObject& object);
    void Write(SceneObject& object, const Pose& pose);

    Pose _current;
    Pose _previous;
    Pose _shown;
    bool _wasShifted = false;
};

} // namespace engine
