#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/car/IPlayerCarService.h"
#include "highway/lanes/Vexar_LaneManager.h"

namespace game {

class IdleNpcDetector;

/// Steers the car: holds it on one of the two lanes, changes lanes when asked, and in idle mode
/// overtakes by itself. It goes by world x alone, so the road must run roughly along z.
class CarLaneChanger final : public engine::Component {
public:
    static constexpr int LEFT_LANE = 0;
    static constexpr int RIGHT_LANE = 1;

    void Construct(IPlayerCarService& carService) { _carService = &carService; }

    // After one of these the next is ignored until the following physics step.
    void MoveLeft();
    void MoveRight();
    void ToggleLane();

    [[nodiscard]] int CurrentIndex() const { return index; }
    [[nodiscard]] bool IsTransition() const { return _isTransition; }

    [[nodiscard]] bool IsIdleMode() const { return _isIdleMode; }
    void SetIdleMode(bool isIdleMode) { _isIdleMode = isIdleMode; }

    /// The lane that it makes for; below 0 until it has found the nearest.
    int index = -1;

    /// Metres from the lane at which it steers fully.
    float lanesWidth = 4;

    /// A correction that asks for less steering than this is not made.
    float autocorrectThreshold = 0.02F;

    /// How quickly the steering follows its target, per second.
    float SteeringDamping = 5;

private:
    void OnFirstFrame() override { FindFirstLane(); }
    void OnFrame() override;
    void OnPhysicsStep() override;

    engine::Task<> FindFirstLane();
    void CacheNearestLane();
    void MoveTo(int laneIndex, float steerDirection);
    void KeepLane(float& steerInput);

    IPlayerCarService* _carService = nullptr;
    engine::Handle<highway::Vexar_LaneManager> _laneManager;
    engine::Handle<IdleNpcDetector> _detector;
    const highway::Vexar_LaneManager::Lane* _lane = nullptr;

    float _steerDir = 0;
    float _currentSteer = 0;
    bool _isIdleMode = false;
    bool _isTransition = false;
};

} // namespace game
