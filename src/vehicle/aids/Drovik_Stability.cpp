/*
 * Runs the driving aids once in each physics step. ESP, TCS and ABS come first: they read the slip
 * of the wheels, change brake or drive torque wheel by wheel, and leave a flag that tells whether
 * they acted. The helpers then work on the body's velocity, spin and drag or on the front tyres'
 * stiffness, and a drift preset adds forces of its own at the end. The wheels, axles and body are
 * all reached through the root controller.
 */
#include "vehicle/aids/Drovik_Stability.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/aids/Drovik_AeroDynamics.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/wheels/Drovik_Axle.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

using engine::Clamp01;
using engine::ForceMode;
using engine::InverseLerp;
using engine::Rigidbody;
using engine::Vec3;

namespace {

constexpr float ESP_BRAKE_SHARE = 0.1F;

// The steering helper. Dampings are shares for each step, pushes m/s and rad/s for each step.
constexpr float HELPER_SCALE = 0.35F;
constexpr float HELPER_FULL_LOCK = 40;
constexpr float SLIDE_DAMPING = 0.1F;
constexpr float SIDE_PUSH = 2;
constexpr float SIDE_PUSH_START_SPEED = 10;
constexpr float SIDE_PUSH_FULL_SPEED = 60;
constexpr float YAW_DAMPING = 0.5F;
constexpr float YAW_COUNTER = 0.125F;
constexpr float YAW_PUSH = 0.75F;
constexpr float YAW_PUSH_FULL_SPEED = 80;

constexpr float MAX_ANGULAR_DRAG = 10;
constexpr float MAX_ANGULAR_DRAG_SPEED = 1000;

constexpr float DRIFT_FORWARD_FORCE = 3500;
constexpr float DRIFT_SIDE_FORCE = 1000;
constexpr float DRIFT_WHEELSPIN_GAIN = 10;

/// Brakes the wheel on the side towards which the other end of the vehicle slides.
void BrakeAgainstSlide(const Drovik_Axle& axle, float slipOfOtherAxle, float intensity) {
    // A negative slip picks the left wheel. With a slip of 0.6, a maximum of 2000 N·m and an
    // intensity of 0.5 the wheel gets 0.6 * 2000 * 0.5 * 0.1 = 60 N·m.
    const auto& wheel = slipOfOtherAxle < 0 ? axle.leftWheelCollider : axle.rightWheelCollider;
    if (axle.isBrake && wheel) {
        wheel->AddBrakeTorque(std::abs(slipOfOtherAxle) * axle.maxBrakeTorque * intensity *
                              ESP_BRAKE_SHARE);
    }
}

// Squares the size but keeps the sign: -0.4 gives -0.16.
float SignedSquare(float value) {
    return value * std::abs(value);
}

} // namespace

void Drovik_Stability::Reload() {
    ABSEngaged = false;
    ESPEngaged = false;
    TCSEngaged = false;
}

void Drovik_Stability::Register(Drovik_CarController& root) {
    root.Fill(*this);
}

void Drovik_Stability::OnPhysicsStep() {
    // An aid that is switched off is not run, and its flag goes back to false in the same step.
    ESPEngaged = ESP && UpdateESP();
    TCSEngaged = TCS && UpdateTCS();
    ABSEngaged = ABS && UpdateABS();

    // The steering and traction helpers need tyres on the ground and a body that physics moves.
    const bool isDriving = CarController().IsGrounded() && !CarController().Rigid().IsKinematic();
    if (steeringHelper && isDriving) {
        SteeringHelper();
    }
    if (tractionHelper && isDriving) {
        TractionHelper();
    }
    if (angularDragHelper) {
        AngularDragHelper();
    }
    if (driftAngleLimiter) {
        LimitDriftAngle();
    }

    const BehaviorType* preset = Drovik_Settings::Instance().SelectedBehaviorType();
    if (preset != nullptr && preset->driftMode) {
        AidDrift();
    }
}

bool Drovik_Stability::UpdateESP() {
    const Drovik_Axle* front = CarController().FrontAxle();
    const Drovik_Axle* rear = CarController().RearAxle();
    if (front == nullptr || rear == nullptr) {
        return false;
    }

    // An axle's own slip decides whether it is braked. The slip of the other axle decides which
    // wheel and how hard.
    const bool isFrontSliding = std::abs(front->SidewaysSlipSum()) >= engageESPThreshold;
    const bool isRearSliding = std::abs(rear->SidewaysSlipSum()) >= engageESPThreshold;
    if (isFrontSliding) {
        BrakeAgainstSlide(*front, rear->SidewaysSlipSum(), ESPIntensity);
    }
    if (isRearSliding) {
        BrakeAgainstSlide(*rear, front->SidewaysSlipSum(), ESPIntensity);
    }
    return isFrontSliding || isRearSliding;
}

bool Drovik_Stability::UpdateTCS() {
    const auto direction = static_cast<float>(CarController().direction);

    bool hasActed = false;
    for (const Drovik_Axle* axle : CarController().PoweredAxles()) {
        for (Drovik_WheelCollider* wheel : axle->Wheels()) {
            // The direction turns the sign round in reverse, so that a slip of -0.4 counts as 0.4
            // there. Slip the other way, as under braking, does not trigger the cut.
            if (wheel->wheelSlipAmountForward * direction >= engageTCSThreshold) {
                wheel->CutTractionTCS(TCSIntensity);
                hasActed = true;
            }
        }
    }
    return hasActed;
}

bool Drovik_Stability::UpdateABS() {
    bool hasActed = false;
    for (const Drovik_Axle* axle : CarController().BrakedAxles()) {
        for (Drovik_WheelCollider* wheel : axle->Wheels()) {
            // The slip is weighed by the pedal: 0.5 reaches the threshold of 0.35 under full
            // braking, but at half braking it counts as 0.25 and does not.
            if (std::abs(wheel->wheelSlipAmountForward) * axle->brakeInput >= engageABSThreshold) {
                wheel->CutBrakeABS(ABSIntensity);
                hasActed = true;
            }
        }
    }
    return hasActed;
}

void Drovik_Stability::SteeringHelper() {
    const Drovik_CarController& car = CarController();
    Rigidbody& body = car.Rigid();
    // The default strength of 0.2 becomes 0.07, which scales all that follows.
    const float strength = steerHelperStrength * HELPER_SCALE;
    const float lock = car.steerAngle / HELPER_FULL_LOCK;
    const float speed = car.AbsoluteSpeed();

    Vec3 velocity = Object().InverseTransformDirection(body.Velocity());
    // Only the sideways part is damped, in the object's own axes. At a strength of 0.07 it keeps
    // 99.3% in each step.
    velocity.x *= 1 - SLIDE_DAMPING * strength;
    body.SetVelocity(Object().TransformDirection(velocity));

    // At 20 degrees of lock and 35 km/h this is 2 * 0.5 * 0.5 = 0.5 m/s, of which the strength
    // lets 0.035 through in each step.
    const float sidePush =
        SIDE_PUSH * lock * InverseLerp(SIDE_PUSH_START_SPEED, SIDE_PUSH_FULL_SPEED, speed);
    body.AddForce(Object().Right() * (strength * (sidePush - SLIDE_DAMPING * velocity.x)),
                  ForceMode::VelocityChange);

    Vec3 spin = body.AngularVelocity();
    spin.y *= 1 - YAW_DAMPING * strength;
    body.SetAngularVelocity(spin);

    const float yawPush = YAW_PUSH * lock * InverseLerp(0, YAW_PUSH_FULL_SPEED, speed);
    // The sign of the forward velocity turns the push round when the vehicle rolls backwards,
    // where the same lock swings the nose the other way.
    const float yaw = strength * (yawPush - YAW_COUNTER * spin.y) * engine::Sign(velocity.z);
    body.AddRelativeTorque(engine::UP * yaw, ForceMode::VelocityChange);
}

void Drovik_Stability::TractionHelper() {
    Drovik_Axle* front = CarController().FrontAxle();
    if (front == nullptr) {
        return;
    }

    const Rigidbody& body = CarController().Rigid();
    const float slide = glm::dot(body.Velocity(), Object().Right());
    const bool isSteeredAgainstSlide = slide * front->steerAngle < 0;
    const float loss = Clamp01(std::abs(body.AngularVelocity().y) * tractionHelperStrength);
    // Turning at 1 rad/s with a strength of 0.2 leaves a stiffness of 0.8. Writing 1 in the other
    // case restores the grip once the driver no longer steers against the slide.
    front->tractionHelpedSidewaysStiffness = isSteeredAgainstSlide ? 1 - loss : 1;
}

void Drovik_Stability::AngularDragHelper() {
    const float speed = CarController().AbsoluteSpeed() * angularDragHelperStrength;
    // At 100 km/h and a strength of 0.2 the drag is 10 * 20 / 1000 = 0.2.
    CarController().Rigid().SetAngularDrag(MAX_ANGULAR_DRAG *
                                           Clamp01(speed / MAX_ANGULAR_DRAG_SPEED));
}

void Drovik_Stability::LimitDriftAngle() {
    Rigidbody& body = CarController().Rigid();
    if (engine::Angle(Object().Forward(), body.Velocity()) > maxDriftAngle) {
        // With a factor of 3 and a step of 0.02 s the body loses 6% of its spin in each step. The
        // clamp keeps a large factor from reversing the spin.
        const float correction = engine::Time::PhysicsStep() * driftAngleCorrectionFactor;
        body.SetAngularVelocity(body.AngularVelocity() * (1 - Clamp01(correction)));
    }
}

void Drovik_Stability::AidDrift() {
    const Drovik_CarController& car = CarController();
    const auto direction = static_cast<float>(car.direction);
    car.Rigid().AddRelativeTorque(engine::UP * (car.steerInput_P * direction),
                                  ForceMode::Acceleration);

    const Drovik_Axle* rear = car.RearAxle();
    if (rear == nullptr) {
        return;
    }

    // Halving the sum gives the mean of two wheels. A sideways sum of 0.8 makes slide 0.16, and a
    // forward sum of 0.4 makes wheelspin 0.04.
    const float slide = SignedSquare(rear->SidewaysSlipSum() / 2);
    const float wheelspin = std::abs(SignedSquare(rear->ForwardSlipSum() / 2));
    // Thrust needs both a slide and wheelspin. The numbers above give 0.16 * 0.4 = 0.064, hence a
    // force of 224 forwards and 160 sideways.
    const float thrust = std::abs(slide) * Clamp01(DRIFT_WHEELSPIN_GAIN * wheelspin);
    const Vec3 force = Object().Forward() * (DRIFT_FORWARD_FORCE * thrust) +
                       Object().Right() * (DRIFT_SIDE_FORCE * slide);

    Drovik_AeroDynamics* aero = car.AeroDynamics();
    // Pushing at the centre of mass marker moves the body without turning it much; without that
    // part the object's own position has to serve.
    const engine::SceneObject& center = aero != nullptr ? aero->COM() : Object();
    car.Rigid().AddForceAtPosition(force * direction, center.Position());
}

} // namespace vehicle
