#pragma once

#include <string>

#include "core/helpers/Observable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace retired {

/// The lane runner's speed, which all its parts share.
class SpeedObservable final : public core::Observable<float> {};

/// Marks the player's object.
class PlayerTag final : public engine::Component {};

/// The lane runner's car. It stands still while the world comes at it: Space speeds it up and tires
/// it, and two keys move it between its lanes, which lie apart along z.
class CarController final : public engine::Component {
public:
    enum class SIDE { Left, Right };

    void Construct(SpeedObservable& speed) { _speed = &speed; }

    /// The body, which leans.
    engine::Handle<engine::SceneObject> animTarget;
    engine::Handle<engine::Slider> staminaSlider;
    engine::Handle<engine::Text> speedText;
    engine::Handle<engine::Slider> speedSlider;

    /// Metres from the middle to either lane.
    float translateOffset = 3.1F;
    std::string moveLeftKey = "A";
    std::string moveRightKey = "D";

    float yawAnimationDuration = 0.35F;
    float rollAnimationDuration = 0.35F;
    engine::Ease yawStart = engine::Ease::OutQuad;
    engine::Ease yawStop = engine::Ease::OutQuad;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void UpdateSpeed();
    void UpdateLane();
    void MoveTo(SIDE side);
    void AnimateYaw(bool isAccelerating);
    void AnimateRoll(float leftward);

    SpeedObservable* _speed = nullptr;
    engine::Vec3 _initialPosition;
    engine::Quat _initialRotation;
    engine::Quat _initialBodyRotation;
    engine::Vec3 _newPos;
    SIDE _side = SIDE::Left;
    engine::Tween _yaw;
    engine::Tween _roll;

    /// 0 is fresh. Once it is full the car is locked until every key is released.
    float _stamina = 0;
    bool _isLocked = false;
};

} // namespace retired
