#include "content/reveal/RevealStage.h"

#include "content/cars/CarModels.h"
#include "content/stage/MainCamera.h"
#include "content/vehicle/ProvingGround.h"
#include "content/vehicle/VehicleKit.h"
#include "content/vehicle/VehicleLooks.h"
#include "content/vehicle/VehicleSetup.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneLoader.h"
#include "game/config/LevelConfigLoader.h"
#include "game/progress/CarSavable.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr engine::Vec2 FLOOR_SIZE{60, 60};

/// The view leaves the upper half of the screen to the slot machine.
constexpr Vec3 EYE{0, 3.4F, -12.5F};
constexpr Vec3 AIM{0, 1.9F, 0};
constexpr float SHADOW_DISTANCE = 30;

/// The cars come in from the left on a right-hand arc that ends on the podium. A place on the arc
/// is named by the direction in which it runs there, in degrees.
constexpr float ARC_RADIUS = 11;
constexpr float START_HEADING = 92;
constexpr float STOP_POINT_HEADING = 143;
constexpr float PODIUM_HEADING = 153;

/// Full throttle on the road's engine would only spin the car.
constexpr float STAGE_TORQUE = 900;

Vec3 PointOnArc(float heading) {
    const auto inwards = [](float yaw) { return engine::Euler(0, yaw, 0) * engine::RIGHT; };
    return (inwards(PODIUM_HEADING) - inwards(heading)) * ARC_RADIUS;
}

void AddCamera() {
    engine::Camera& camera = AddMainCamera();
    camera.shadowDistance = SHADOW_DISTANCE;
    camera.Object().SetPosition(EYE);
    camera.Object().LookAt(AIM);
}

/// Full lock is set so that the car follows the arc, whatever its length.
VehicleSetup StageSetup(const SceneObject& car) {
    const float wheelbase =
        glm::distance(car.Descendant("WheelFL").Position(), car.Descendant("WheelRL").Position());

    VehicleSetup setup = VehicleSetup::Standard();
    setup.engine.maximumTorqueAsNM = STAGE_TORQUE;
    setup.frontAxle.steerMultiplier = 1;
    setup.frontAxle.maxSteerAngle = std::atan(wheelbase / ARC_RADIUS) * engine::RAD_TO_DEG;
    return setup;
}

vehicle::Drovik_Input& AddWaitingCar(const game::LevelConfig& project) {
    SceneObject& holder = SceneObject::Create("CarHolder");
    SceneObject& car = holder.AddChild("Car");
    SceneObject& body = car.AddChild("body");
    AddStockModel(body, CarOfTemplate(project.car));
    AddBlobShadow(car, CarOfTemplate(project.car));

    const VehicleSetup setup = StageSetup(car);
    AddVehicleLooks(AddVehicleKit(car, setup), body);

    // In a turn the middle of a car moves half the steering angle further in than its nose points.
    const float yaw = START_HEADING - setup.frontAxle.maxSteerAngle / 2;
    car.SetPose(PointOnArc(START_HEADING), engine::Euler(0, yaw, 0));
    holder.SetActive(false);
    return *car.GetInChildren<vehicle::Drovik_Input>();
}

} // namespace

game::CarSlotController& AddRevealStage() {
    SceneObject& stage = SceneObject::Create("Stage");
    engine::Model::Load("stages/reveal").Instantiate(stage);
    engine::Environment::Current().Apply(engine::Sky::Load("reveal"));
    AddGround("Asphalt", {}, FLOOR_SIZE);
    AddCamera();

    auto& controller = stage.Add<game::CarSlotController>();
    controller.moveTo = stage.AddChild("StopPoint");
    controller.moveTo->SetPosition(PointOnArc(STOP_POINT_HEADING));

    // Only one car is ever shown, so the others are not even loaded.
    engine::Container& services = engine::Scenes().ProjectContainer();
    const game::CarData& garage =
        services.Resolve<core::ISaveService>().GetData<game::CarSavable>().Value();
    controller.carsInputs.resize(garage.selectedCarIndex);
    controller.carsInputs.emplace_back(
        AddWaitingCar(services.Resolve<game::LevelConfigLoader>().Load()));
    return controller;
}

} // namespace content
