/*
 * Turns an object with a car model below it into a car that can be driven, with the numbers from a
 * VehicleSetup. The body, the axles and the suspension take their places from the model's wheel
 * nodes, so these have to be in position first. Torque passes from engine to clutch, gearbox and
 * differential through output events, and from there to one connected axle. The parts are children
 * of the root, and the order of the calls in AddVehicleKit matters.
 */
#include "content/vehicle/VehicleKit.h"

#include "content/vehicle/VehicleSetup.h"
#include "engine/assets/Config.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle/aids/Drovik_OtherAddons.h"
#include "vehicle/audio/Drovik_Audio.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/visuals/Drovik_Lights.h"
#include "vehicle/visuals/Drovik_Lod.h"
#include "vehicle/wheels/Drovik_Axles.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace content {

using engine::SceneObject;
using engine::Vec3;
using vehicle::Drovik_Axle;
using vehicle::Drovik_Settings;

namespace {

constexpr float WHEEL_COUNT = 4;

void AddBody(SceneObject& root, const BodySetup& setup) {
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(setup.mass);
    body.SetDrag(setup.drag);
    body.SetAngularDrag(setup.angularDrag);
    body.SetMaxAngularVelocity(Drovik_Settings::Instance().maxAngularVelocity);

    // Goes through world space, so the wheels may be nested at any depth below the root.
    const Vec3 rearLeft = root.InverseTransformPoint(root.Descendant("WheelRL").Position());
    const Vec3 frontRight = root.InverseTransformPoint(root.Descendant("WheelFR").Position());
    // The two wheels stand at opposite corners, so they give the smallest and largest x and z of
    // the box. With wheels at x = -0.8 and 0.8 and a side overhang of 0.1, it is 1.8 wide. Floor
    // and roof come from the setup, measured from the root.
    const engine::Bounds hull{
        {rearLeft.x - setup.sideOverhang, setup.floorHeight, rearLeft.z - setup.endOverhang},
        {frontRight.x + setup.sideOverhang, setup.roofHeight, frontRight.z + setup.endOverhang}};

    auto& collider = root.Add<engine::BoxCollider>();
    collider.center = hull.Center();
    collider.size = hull.Size();
}

vehicle::Drovik_WheelCollider& AddWheel(SceneObject& object, SceneObject& model,
                                        const VehicleSetup& setup) {
    const WheelSetup& wheels = setup.wheels;

    // Hung so that, under the car's weight, the wheel settles where the model has it.
    const float sag = setup.body.mass * -engine::Physics::Gravity().y / WHEEL_COUNT / wheels.spring;
    object.SetPosition(model.Position() + object.Up() * (wheels.suspensionDistance - sag));

    auto& collider = object.Add<engine::WheelCollider>();
    collider.radius = wheels.radius;
    collider.suspensionDistance = wheels.suspensionDistance;
    collider.spring = wheels.spring;
    collider.damper = wheels.damper;
    collider.forceAppPointDistance = wheels.forceAppPointDistance;

    auto& wheel = object.Add<vehicle::Drovik_WheelCollider>();
    wheel.wheelModel = model;
    wheel.SetFrictionCurvesForward(wheels.tyre.forward);
    wheel.SetFrictionCurvesSideways(wheels.tyre.sideways);
    return wheel;
}

/// `end` is "Front" or "Rear".
Drovik_Axle& AddAxle(SceneObject& axles, const std::string& end, const vehicle::AxleSpec& spec,
                     const VehicleSetup& setup) {
    // Each collider gets an object of its own here, apart from the wheel model that it refers to.
    SceneObject& object = axles.AddChild("Drovik_Axle_" + end);
    auto& axle = object.Add<Drovik_Axle>(spec);

    const auto addWheel = [&](const std::string& side) -> auto& {
        // The axles hang directly from the root, so their parent is where the model is found.
        // "Front" and "L" give "WheelFL".
        SceneObject& model = axles.Parent()->Descendant("Wheel" + end.substr(0, 1) + side);
        return AddWheel(object.AddChild("WheelCollider_" + side), model, setup);
    };
    axle.leftWheelCollider = addWheel("L");
    axle.rightWheelCollider = addWheel("R");
    return axle;
}

/// Returns the last stage, which has yet to be given its axle.
vehicle::Drovik_Differential& AddDrivetrain(SceneObject& root, const VehicleSetup& setup) {
    auto& motor = AddPart<vehicle::Drovik_Engine>(root, setup.engine);
    auto& clutch = AddPart<vehicle::Drovik_Clutch>(root, setup.clutch);
    auto& gearbox = AddPart<vehicle::Drovik_Gearbox>(root, setup.gearbox);
    auto& differential = AddPart<vehicle::Drovik_Differential>(root, setup.differential);

    // Each stage hands its output to the next. A stage left out of this chain would cut off
    // everything after it.
    motor.outputEvent.Subscribe(&clutch, &vehicle::Drovik_Clutch::ReceiveOutput);
    clutch.outputEvent.Subscribe(&gearbox, &vehicle::Drovik_Gearbox::ReceiveOutput);
    gearbox.outputEvent.Subscribe(&differential, &vehicle::Drovik_Differential::ReceiveOutput);
    return differential;
}

void SetLayers(const vehicle::Drovik_CarController& car) {
    const Drovik_Settings& settings = Drovik_Settings::Instance();
    if (!settings.setLayers) {
        return;
    }

    // The whole car comes first and the wheel colliders second; the other way round, the recursive
    // call would overwrite the wheels' layer.
    car.Object().SetLayerRecursively(engine::Layer::Named(settings.DrovikLayer));
    for (const auto& wheel : car.AllWheelColliders()) {
        wheel->Object().SetLayer(engine::Layer::Named(settings.DrovikWheelColliderLayer));
    }
}

} // namespace

vehicle::Drovik_CarController& AddVehicleKit(SceneObject& root, const VehicleSetup& setup) {
    AddBody(root, setup.body);
    // Added before the parts, on the root itself, while each part gets a child object.
    auto& car = root.Add<vehicle::Drovik_CarController>();

    // Parts run in the order in which they are added, which follows the torque to the wheels.
    AddPart<vehicle::Drovik_Input>(root, setup.input);
    auto& differential = AddDrivetrain(root, setup);

    SceneObject& axles = AddPart<vehicle::Drovik_Axles>(root).Object();
    Drovik_Axle& front = AddAxle(axles, "Front", setup.frontAxle, setup);
    Drovik_Axle& rear = AddAxle(axles, "Rear", setup.rearAxle, setup);
    // The differential drives a single axle: the front one if it is powered, otherwise the rear.
    // If both are marked as powered, the front is taken. This has to wait until the axles exist,
    // which is after the drivetrain.
    differential.connectedAxle = front.isPower ? front : rear;

    AddPart<vehicle::Drovik_Stability>(root, setup.stability);
    // Moves the centre of mass to its height above the part's origin, which is that of the root
    // and so at road level.
    AddPart<vehicle::Drovik_AeroDynamics>(root, setup.aeroDynamics)
        .COM()
        .SetLocalPosition(engine::UP * setup.body.centerOfMassHeight);
    AddPart<vehicle::Drovik_Audio>(root, engine::LoadConfig<vehicle::AudioSpec>("vehicle/sounds"));
    AddPart<vehicle::Drovik_Lights>(root);
    AddPart<vehicle::Drovik_OtherAddons>(root);
    AddPart<vehicle::Drovik_Lod>(root);

    // Comes last, so that the objects of all the parts added above get their layer too.
    SetLayers(car);
    return car;
}

vehicle::Drovik_CarController& AddVehicleKit(SceneObject& root) {
    return AddVehicleKit(root, VehicleSetup::Standard());
}

} // namespace content
