#pragma once

#include <optional>

#include "engine/render/Listed.h"

namespace engine {

/// A point of view that the real camera can take; see `CameraDirector`. With no targets it is
/// simply where its object is. With them it moves and turns its object late in each frame.
class VirtualCamera final : public Listed<VirtualCamera> {
public:
    /// The axes in which `followOffset` and `followDamping` are meant.
    enum class Binding { World, TargetYaw, Target };

    /// Jumps to where it wants to be, as after its target was teleported.
    void Snap() { _isSettled = false; }

    /// The highest one that is enabled is live; among equals, the one enabled last.
    int priority = 10;
    float fieldOfView = 54;

    /// Seconds in which the view moves to or from this camera, in place of the director's. 0 cuts.
    std::optional<float> blendSeconds;

    Handle<SceneObject> follow;
    Vec3 followOffset;
    Binding binding = Binding::TargetYaw;

    /// Seconds in which it makes up 99% of its lag along each axis, and of the target's turn.
    Vec3 followDamping;
    float turnDamping = 0;

    Handle<SceneObject> lookAt;

    /// The point aimed at, from `lookAt` along that object's axes.
    Vec3 aimOffset;
    float aimDamping = 0;

private:
    friend class CameraDirector;

    void OnCreate() override;
    void OnEnable() override;

    void Advance(float seconds);
    void Follow(float seconds);
    void Aim(float seconds);

    /// The share of a lag that is made up in this step.
    [[nodiscard]] float CatchUp(float damping, float seconds) const;

    Vec3 _followedPoint;
    Quat _followedAxes;
    Quat _aim;
    bool _isSettled = false;
};

} // namespace engine
