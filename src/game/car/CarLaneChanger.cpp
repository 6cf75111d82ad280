/*
 * Steers the car by adjusting the steering value in the car service's input record. A lane change
 * only picks a target lane and its index; the physics steps that follow turn the sideways distance
 * to that lane into steering. In idle mode each frame also asks the detector whether to change
 * lanes. The first lane is looked up at the end of the first frame, or in a physics step while
 * there is still none.
 */
#include "game/car/CarLaneChanger.h"

#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"
#include "game/car/IdleNpcDetector.h"
#include "vehicle/input/Drovik_Inputs.h"

namespace game {

using engine::Lerp;
using engine::Vec3;

namespace {

constexpr float STEER_RIGHT = 1;
constexpr float STEER_LEFT = -0.9F;

} // namespace

void CarLaneChanger::MoveLeft() {
    MoveTo(LEFT_LANE, STEER_LEFT);
}

void CarLaneChanger::MoveRight() {
    MoveTo(RIGHT_LANE, STEER_RIGHT);
}

void CarLaneChanger::ToggleLane() {
    if (index == RIGHT_LANE) {
        MoveLeft();
    } else if (index == LEFT_LANE) {
        MoveRight();
    }
}

void CarLaneChanger::MoveTo(int laneIndex, float steerDirection) {
    if (_isTransition) {
        return;
    }

    // Requests are dropped while this is set. KeepLane clears it once it gets to its lane-holding
    // branch.
    _isTransition = true;
    index = laneIndex;
    _steerDir = steerDirection;

    // Without a lane manager only the index changes, and _lane keeps what it had.
    if (_laneManager) {
        _lane = &_laneManager->lanes.at(index);
    }
}

engine::Task<> CarLaneChanger::FindFirstLane() {
    co_await engine::EndOfFrame();
    _laneManager = highway::Vexar_LaneManager::Instance();

    // An index already set, by a MoveTo or in the scene, wins over the nearest lane.
    if (_laneManager && index < 0) {
        CacheNearestLane();
        index = _laneManager->GetLaneIndex(_lane);
    }
}

void CarLaneChanger::CacheNearestLane() {
    _laneManager = highway::Vexar_LaneManager::Instance();
    if (_laneManager) {
        _lane = _laneManager->FindLaneByPoint2(Object());
    }
}

void CarLaneChanger::OnFrame() {
    if (!_isIdleMode) {
        return;
    }

    if (!_detector) {
        // The cast gives null for a detector of another type, so the search is repeated in the
        // next frame until it succeeds.
        _detector = dynamic_cast<IdleNpcDetector*>(_carService->NpcDetector());
        return;
    }

    if (!_detector->HasObstacle()) {
        return;
    }

    if (index == LEFT_LANE && !_detector->IsCollideOnRight()) {
        MoveRight();
    } else if (index == RIGHT_LANE && !_detector->IsCollideOnLeft()) {
        MoveLeft();
    }
}

void CarLaneChanger::OnPhysicsStep() {
    if (_lane == nullptr) {
        CacheNearestLane();
    } else if (vehicle::Drovik_Inputs* input = _carService->Input()) {
        KeepLane(input->steerInput);
    }
}

void CarLaneChanger::KeepLane(float& steerInput) {
    const Vec3 position = Object().Position();
    Vec3 direction;
    const Vec3 onLane =
        _laneManager->FindClosestPointOnLane(_lane->lane.Get(), position, direction);

    const float side = engine::Sign(onLane.x - position.x);
    const float distance = std::abs(onLane.x - position.x);
    const float catchUp = engine::Time::PhysicsStep() * SteeringDamping;

    // While _lane is not yet the lane of the index, steering is added to the input, easing from
    // the fixed push of MoveTo towards the side where the lane lies.
    if (_laneManager->GetLaneIndex(_lane) != index && distance < lanesWidth) {
        _steerDir = Lerp(_steerDir, side, catchUp);
        steerInput += _steerDir;
        return;
    }

    // With the lane 1 m towards +x and lanesWidth 4, the target is 0.25. At a damping of 5 and a
    // step of 0.02 s, a tenth of the gap closes per step, so steering goes from 0 to 0.025. Nearer
    // than 0.08 m the target is under the default threshold and the input is left as it is.
    const float target = side * engine::Clamp01(distance / lanesWidth);
    if (std::abs(target) > autocorrectThreshold) {
        _currentSteer = Lerp(_currentSteer, target, catchUp);
        steerInput = _currentSteer;
    }
    _isTransition = false;
}

} // namespace game
