#pragma once

#include <vector>

#include "engine/math/SplineContainer.h"
#include "engine/scene/SceneObject.h"
#include "game/car/IPlayerCarService.h"
#include "highway/road/Vexar_CurvedRoadManager.h"

namespace game {

/// The anchor of the idle camera: glides along the road's centre line with the car, and runs a
/// little ahead of it at speed. Progress is the share of one road piece's spline.
class SplinePathFollower final : public engine::Component {
public:
    static constexpr int PATH_RESOLUTION = 1000;

    void Construct(IPlayerCarService& carService) { _carService = &carService; }

    /// The pieces in the order of travel; after the last comes the first again.
    void Init(const highway::RoadList& roads);

    /// The object that it moves.
    engine::Handle<engine::SceneObject> pointOnSpline;

    /// It trails its aim by about this many seconds.
    float baseSmoothTime = 0.3F;

    /// Between these speeds, in km/h, its lead grows from nothing to this much progress.
    float speedThreshold = 100;
    float maxSpeed = 200;
    float speedFactorCoefficient = 0.01F;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Restart(); }
    void OnLateFrame() override;

    void Restart();
    void ShiftOrigin(engine::Vec3 offset);
    [[nodiscard]] const engine::SplineContainer& CurrentSpline() const;
    [[nodiscard]] engine::Vec3 PointAt(float progress) const;

    /// Searches a little behind `from` and half a spline ahead of it.
    [[nodiscard]] float FindProgress(engine::Vec3 target, float from) const;

    IPlayerCarService* _carService = nullptr;
    std::vector<engine::Handle<engine::SplineContainer>> _splineContainers;
    std::size_t _currentSplineIndex = 0;
    float _currentSplineProgress = 0;

    engine::Vec3 _currentPosition;
    engine::Vec3 _currentVelocity;
    engine::Quat _currentRotation;
};

} // namespace game
