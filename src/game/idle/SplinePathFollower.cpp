/*
 * Moves the camera's anchor along a loop of road splines. Every late frame it finds the car's
 * progress on the current piece, adds a lead that depends on speed, steps to the next piece at the
 * end, and then eases position and rotation towards that point. The progress found in one frame is
 * where the next search starts.
 */
#include "game/idle/SplinePathFollower.h"

#include <limits>

#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "game/car/CarPlayerActor.h"
#include "highway/road/Vexar_CurvedRoad.h"

namespace game {

using engine::Time;
using engine::Vec3;

namespace {

constexpr float SEARCH_BEHIND = 0.05F;
constexpr float SEARCH_AHEAD = 0.5F;
constexpr float SEARCH_STEP = 1.0F / SplinePathFollower::PATH_RESOLUTION;
constexpr float TURN_RATE = 5;

} // namespace

void SplinePathFollower::Init(const highway::RoadList& roads) {
    _splineContainers.clear();
    for (const auto& road : roads) {
        _splineContainers.emplace_back(road->SplineContainer());
    }
    Restart();
}

void SplinePathFollower::OnCreate() {
    engine::Runtime::Current().OriginShifted.Subscribe(this, &SplinePathFollower::ShiftOrigin);
}

// Starts the easing from where the object stands, not from a zero position.
void SplinePathFollower::Restart() {
    _currentSplineProgress = 0;
    if (pointOnSpline) {
        _currentPosition = pointOnSpline->Position();
        _currentRotation = pointOnSpline->Rotation();
    }
}

// The eased position is kept in world space, so it has to move with the origin. Otherwise the
// anchor would glide across the whole offset.
void SplinePathFollower::ShiftOrigin(Vec3 offset) {
    _currentPosition += offset;
    if (pointOnSpline) {
        pointOnSpline->SetPosition(_currentPosition);
    }
}

void SplinePathFollower::OnLateFrame() {
    const CarPlayerActor* car = _carService->Player();
    if (car == nullptr || _splineContainers.empty() || !pointOnSpline) {
        return;
    }

    const Vec3 target = car->Object().Position();
    // At 150 km/h the default settings give 0.5 * 0.01 = 0.005 of a piece.
    const float lead =
        engine::InverseLerp(speedThreshold, maxSpeed, car->speed) * speedFactorCoefficient;

    _currentSplineProgress = FindProgress(target, _currentSplineProgress) + lead;
    // The anchor may change pieces before the car does. With a lead of 0.005 and the car at 0.996,
    // the sum is 1.001. On a next piece of equal length the car is at about -0.004, so the anchor
    // starts at 0.001.
    if (_currentSplineProgress >= 1) {
        _currentSplineIndex = (_currentSplineIndex + 1) % _splineContainers.size();
        _currentSplineProgress = FindProgress(target, 0) + lead;
    }

    const Vec3 tangent = CurrentSpline().spline.Tangent(_currentSplineProgress);
    // A zero tangent gives no direction to look in, so the last rotation stays.
    if (tangent != Vec3{}) {
        _currentRotation = engine::Slerp(_currentRotation, engine::LookRotation(tangent),
                                         Time::Delta() * TURN_RATE);
    }

    _currentPosition = engine::SmoothDamp(_currentPosition, PointAt(_currentSplineProgress),
                                          _currentVelocity, baseSmoothTime, Time::Delta());
    pointOnSpline->SetPose(_currentPosition, _currentRotation);
}

const engine::SplineContainer& SplinePathFollower::CurrentSpline() const {
    return *_splineContainers.at(_currentSplineIndex);
}

// Adds only the object's position to the spline point; its rotation and scale play no part.
Vec3 SplinePathFollower::PointAt(float progress) const {
    return CurrentSpline().Object().Position() + CurrentSpline().spline.Position(progress);
}

float SplinePathFollower::FindProgress(Vec3 target, float from) const {
    // The stored progress includes the lead, so the car itself is usually a little behind `from`.
    const float first = std::max(from - SEARCH_BEHIND, 0.0F);
    // One step beyond the end lets the loop reach 1 in spite of rounding. From 0.4 the search
    // covers 0.35 to 0.9.
    const float last = std::min(from + SEARCH_AHEAD, 1 + SEARCH_STEP);

    // The road never doubles back, so the search is over once the distance grows.
    float nearest = first;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (float progress = first; progress <= last; progress += SEARCH_STEP) {
        const float distance = engine::SquaredLength(PointAt(progress) - target);
        if (distance >= nearestDistance) {
            break;
        }
        nearest = progress;
        nearestDistance = distance;
    }

    // Whole steps would make the camera surge. The rest of the way is measured along the road, and
    // reaches below 0 while a leading anchor is already on the piece that the car is nearing.
    const engine::Spline& spline = CurrentSpline().spline;
    const float rest = glm::dot(target - PointAt(nearest), spline.Tangent(nearest));
    // With a unit tangent, a car 0.24 m past the sample at 0.25 of an 800 m spline gets 0.25 +
    // 0.0003 = 0.2503.
    return std::min(nearest, 1.0F) +
           engine::Clamp(rest / spline.Length(), -SEARCH_BEHIND, SEARCH_STEP);
}

} // namespace game
