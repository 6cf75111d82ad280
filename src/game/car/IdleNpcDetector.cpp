/*
 * Works out each frame whether the idle car should overtake. It first probes both sides with box
 * casts, then looks for the nearest collider ahead, and lastly compares that one's lane with the
 * car's own. CarLaneChanger reads the results to choose when and where to move.
 */
#include "game/car/IdleNpcDetector.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/car/CarLaneChanger.h"
#include "game/car/IPlayerCarService.h"
#include "highway/lanes/Vexar_Lane.h"

namespace game {

using engine::Physics;
using engine::SceneObject;
using engine::Vec3;

void IdleNpcDetector::OnFrame() {
    const CarLaneChanger* laneChanger = _carService->LaneChanger();
    const auto* lanes = highway::Vexar_LaneManager::Instance();
    // On this return the answers of the previous frame stay in place.
    if (laneChanger == nullptr || lanes == nullptr) {
        return;
    }

    // The sides come first because the decision below depends on them.
    _isCollideOnLeft = IsBlocked(-Object().Right());
    _isCollideOnRight = IsBlocked(Object().Right());
    // Cleared before the search, so the return for no target or no lane means no obstacle. The
    // distance is not reset and counts only while there is an obstacle.
    _hasObstacle = false;

    const SceneObject* nearest = NearestAhead();
    const auto* itsLane = nearest != nullptr ? lanes->FindLaneByPoint2(*nearest) : nullptr;
    if (itsLane == nullptr) {
        return;
    }

    const int ownLane = laneChanger->CurrentIndex();
    // Traffic on the left side matters only to a car in LEFT_LANE with its right free, and the
    // other way round. An own lane of -1 matches neither, so nothing is an obstacle until a lane
    // is found.
    _hasObstacle = itsLane->lane->leftSide
                       ? ownLane == CarLaneChanger::LEFT_LANE && !_isCollideOnRight
                       : ownLane == CarLaneChanger::RIGHT_LANE && !_isCollideOnLeft;
    if (_hasObstacle) {
        _distanceToObstacle = glm::distance(nearest->Position(), Object().Position());
    }
}

const SceneObject* IdleNpcDetector::NearestAhead() const {
    const Vec3 position = Object().Position();
    const SceneObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();

    for (const engine::Collider* collider : Physics::OverlapSphere(position, range, othersMask)) {
        const SceneObject& other = collider->Object();
        const float distance = glm::distance(other.Position(), position);

        // Distances are measured between object positions, not surfaces. At equal distance the
        // first one found stays.
        if (distance < nearestDistance && IsInFront(other) && IsWithinFieldOfView(other)) {
            nearest = &other;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool IdleNpcDetector::IsBlocked(Vec3 side) const {
    // The cast is given half sizes: a box of 1 m reaches 0.5 m each way from the car's position.
    return Physics::BoxCast(Object().Position(), boxCastSize / 2.0F, side, Object().Rotation(),
                            rangeSides, othersMask)
        .has_value();
}

} // namespace game
