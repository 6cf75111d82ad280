#pragma once

#include "engine/math/SplineContainer.h"

namespace retired {

/// Glides along a spline to its end, faster while Space is held.
class SplineFollower final : public engine::Component {
public:
    engine::Handle<engine::SplineContainer> splineContainer;

    /// In m/s.
    float baseSpeed = 2;
    float boostMultiplier = 2;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float _t = 0;
};

/// Keeps the body on its object on a rail, at the speed that it has.
class RailCart final : public engine::Component {
public:
    /// Goes on along another rail.
    void HitJunction(engine::SplineContainer& nextRail) { rail = nextRail; }

    engine::Handle<engine::SplineContainer> rail;

private:
    void OnPhysicsStep() override;
};

/// Pulls the body on its object after a point that runs along a spline again and again.
class SplinePathFollowerForCar final : public engine::Component {
public:
    void StartMoving() { _isMoving = true; }
    void StopMoving();

    engine::Handle<engine::SplineContainer> splineContainer;

    /// Both the point's rounds a second and the strength of the pull.
    float speed = 5;

private:
    void OnPhysicsStep() override;

    bool _isMoving = false;
};

} // namespace retired
