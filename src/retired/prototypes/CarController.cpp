/*
 * Turns held and pressed keys into a forward speed, a level of tiredness and a slide between two
 * lanes. Each frame settles the speed first and the lane second, so lane changes still work while
 * the car is locked. The speed lives in the shared observable, while position is eased by hand in
 * UpdateLane and the tweens touch rotation only. They return to the poses recorded in the first
 * frame, so those must be taken before anything turns.
 */
#include "retired/prototypes/CarController.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/text/NumberFormat.h"

namespace retired {
namespace {

using engine::Clamp01;
using engine::Ease;
using engine::Time;

constexpr const char* ACCELERATE_KEY = "Space";

// The speed changes by the frame, not by the second.
constexpr float MIN_SPEED = 25;
constexpr float MAX_SPEED = 115;
// Going from 25 to 115 takes about 129 frames, and falling back takes 90.
constexpr float SPEED_GAIN = 0.7F;
constexpr float SPEED_LOSS = 1;

// From fresh, the car tires fully in two seconds of holding the key, and it recovers at the same
// rate.
constexpr float STAMINA_PER_SECOND = 0.5F;
constexpr float EXHAUSTED = 0.99F;
constexpr float LANE_CHANGE_RATE = 1.35F;
constexpr float TURN_ANGLE = 15;
constexpr float LEAN_ANGLE = 3;

const engine::Input& Keys() {
    return engine::PerRun<engine::Input>();
}

} // namespace

void CarController::OnFirstFrame() {
    _initialPosition = Object().Position();
    _initialRotation = Object().LocalRotation();
    _initialBodyRotation = animTarget->LocalRotation();
    // The car starts on the left side, which lies at plus `translateOffset`, so it slides there
    // from the middle without a turn.
    _newPos = Object().LocalPosition() + engine::FORWARD * translateOffset;
    speedSlider->SetMaxValue(MAX_SPEED + 1);
}

void CarController::OnFrame() {
    UpdateSpeed();
    UpdateLane();
}

void CarController::UpdateSpeed() {
    const float effort = Clamp01(Time::Delta() * STAMINA_PER_SECOND);
    // While locked, any held key, even a lane key, freezes speed and sliders and only lets stamina
    // recover. The lock is judged again below once no key is held, and ends when stamina is at
    // 0.99 or less.
    if (_isLocked && Keys().IsAnyKeyHeld()) {
        _stamina = Clamp01(_stamina - effort);
        return;
    }

    if (Keys().WasKeyPressed(ACCELERATE_KEY) || Keys().WasKeyReleased(ACCELERATE_KEY)) {
        AnimateYaw(Keys().WasKeyPressed(ACCELERATE_KEY));
    }

    const bool isAccelerating = Keys().IsKeyHeld(ACCELERATE_KEY);
    const float change = isAccelerating ? SPEED_GAIN : -SPEED_LOSS;
    const float speed = engine::Clamp(_speed->Value() + change, MIN_SPEED, MAX_SPEED);
    _stamina = Clamp01(_stamina + (isAccelerating ? effort : -effort));
    _isLocked = _stamina > EXHAUSTED;

    staminaSlider->SetValue(_stamina);
    _speed->SetValue(speed);
    speedSlider->SetValue(speed);
    speedText->text = engine::FormatGrouped(speed);
}

void CarController::UpdateLane() {
    if (_side == SIDE::Right && Keys().WasKeyPressed(moveLeftKey)) {
        MoveTo(SIDE::Left);
    } else if (_side == SIDE::Left && Keys().WasKeyPressed(moveRightKey)) {
        MoveTo(SIDE::Right);
    }

    // Covers a share of the remaining gap, so the slide starts fast and fades out. At 60 frames a
    // second the share is 0.0225: a gap of 6.2 metres first shrinks by about 0.14.
    const float share = Time::Delta() * LANE_CHANGE_RATE;
    Object().SetLocalPosition(engine::Lerp(Object().LocalPosition(), _newPos, share));
}

void CarController::MoveTo(SIDE side) {
    const float leftward = side == SIDE::Left ? 1 : -1;
    _side = side;
    // Measured from the starting position, not the current one, so a change made in mid-slide
    // still ends on the lane.
    _newPos = _initialPosition + engine::FORWARD * (leftward * translateOffset);
    AnimateRoll(leftward);
}

void CarController::AnimateYaw(bool isAccelerating) {
    const engine::Quat reared =
        engine::Euler(-LEAN_ANGLE, engine::EulerAngles(_initialBodyRotation).y, 0);

    // Ends the previous tween so that a quick press and release do not leave two of them writing
    // the same rotation.
    _yaw.Kill();
    _yaw = engine::TweenLocalRotation(*animTarget, isAccelerating ? reared : _initialBodyRotation,
                                      yawAnimationDuration)
               .SetEase(isAccelerating ? yawStart : yawStop);
}

void CarController::AnimateRoll(float leftward) {
    // The turns below are relative to the current rotation, so unfinished ones are completed
    // first; otherwise their partial angles would be carried into the new turn.
    _yaw.Complete();
    _roll.Complete();

    const float step = rollAnimationDuration;
    // Append starts a stage and Join runs beside it: one stage turns out, the next returns to the
    // recorded rotations. By default that is 0.35 seconds each, 0.7 in all.
    _roll =
        engine::Sequence(this)
            .Append(TweenRotateBy(Object(), {0, -leftward * TURN_ANGLE, 0}, step)
                        .SetEase(Ease::OutCubic))
            .Join(TweenRotateBy(*animTarget, {leftward * LEAN_ANGLE, 0, 0}, step)
                      .SetEase(Ease::InExpo))
            .Append(TweenLocalRotation(Object(), _initialRotation, step).SetEase(Ease::OutQuad))
            .Join(
                TweenLocalRotation(*animTarget, _initialBodyRotation, step).SetEase(Ease::InCirc));
}

} // namespace retired
