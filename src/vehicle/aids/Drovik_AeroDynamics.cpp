/*
 * Places the centre of mass, presses on the body in every physics step and puts a stranded vehicle
 * upright again. The first frame reads the marker child once, and with dynamicCOM every step reads
 * it again before the forces go on. Both the forces and the roll-over check take their speed from
 * the root controller, which this part joins through Register.
 */
#include "vehicle/aids/Drovik_AeroDynamics.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "vehicle/Drovik_CarController.h"

namespace vehicle {

using engine::Clamp01;
using engine::Vec3;

namespace {

constexpr Vec3 DEFAULT_COM{0, -0.3F, 0};
constexpr float AIR_NEWTONS = 50;
constexpr float FULL_AIR_SPEED = 180;
constexpr float ROLLING_NEWTONS = 15;

constexpr float STRANDED_SPEED = 5;
constexpr float STRANDED_ROLL = 60;
constexpr float RESET_HEIGHT = 3;

} // namespace

engine::SceneObject& Drovik_AeroDynamics::COM() {
    if (!_com) {
        _com = Object().FindChild("COM");
    }
    if (!_com) {
        _com = Object().AddChild("COM");
        _com->SetLocalPosition(DEFAULT_COM);
    }
    return *_com;
}

void Drovik_AeroDynamics::Register(Drovik_CarController& root) {
    root.Fill(*this);
}

void Drovik_AeroDynamics::OnPhysicsStep() {
    if (dynamicCOM) {
        PlaceCenterOfMass();
    }
    AddForces();

    if (autoReset && CarController().canControl) {
        CheckUpsideDown();
    }
}

void Drovik_AeroDynamics::PlaceCenterOfMass() {
    const Drovik_CarController& car = CarController();
    car.Rigid().SetCenterOfMass(car.Object().InverseTransformPoint(COM().Position()));
}

void Drovik_AeroDynamics::AddForces() {
    const Drovik_CarController& car = CarController();
    const float speed = car.AbsoluteSpeed();

    // At 90 km/h and an airResistance of 10 this is 10 * 50 * 0.5 = 250 N. The gearbox's direction
    // gives the sign, whereas the rolling part below goes by the actual travel.
    float resistance = airResistance * AIR_NEWTONS * Clamp01(speed / FULL_AIR_SPEED) *
                       static_cast<float>(car.direction);
    if (car.IsGrounded()) {
        const float travel = engine::Sign(glm::dot(car.Rigid().Velocity(), Object().Forward()));
        // Clamp01(speed) fades the rolling part out below 1 km/h, so that a standing vehicle is
        // not pushed.
        resistance +=
            wheelResistance * ROLLING_NEWTONS * Clamp01(speed) * (1 - car.throttleInput_V) * travel;
    }

    car.Rigid().AddRelativeForce({0, -downForce * speed, -resistance});
}

void Drovik_AeroDynamics::CheckUpsideDown() {
    const Drovik_CarController& car = CarController();
    if (car.AbsoluteSpeed() >= STRANDED_SPEED || car.Rigid().IsKinematic()) {
        return;
    }

    engine::SceneObject& body = car.Object();
    const Vec3 angles = body.EulerAngles();
    if (std::abs(engine::DeltaAngle(0, angles.z)) <= STRANDED_ROLL) {
        return;
    }

    _autoResetTimer += engine::Time::PhysicsStep();
    if (_autoResetTimer > autoResetTime) {
        // Keeps the heading alone, so that pitch and roll both return to zero.
        body.SetPose(body.Position() + engine::UP * RESET_HEIGHT, engine::Euler(0, angles.y, 0));
        _autoResetTimer = 0;
    }
}

} // namespace vehicle
