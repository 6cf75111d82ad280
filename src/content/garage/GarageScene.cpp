#include "content/garage/GarageScene.h"

#include "content/developer/DeveloperPanel.h"
#include "content/garage/GarageScreen.h"
#include "content/shell/Shell.h"
#include "content/stage/MainCamera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/Environment.h"
#include "engine/render/Model.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/garage/GarageCamera.h"
#include "game/garage/GarageController.h"
#include "game/garage/GarageInstaller.h"
#include "game/garage/GaragePanel.h"
#include "game/idle/CarUpgradeConfig.h"
#include "game/tuning/TuningInstaller.h"

namespace content {

using engine::SceneObject;
using View = game::GarageCameraTargetPositions;

namespace {

constexpr float SHADOW_DISTANCE = 20.0F;
constexpr float FIELD_OF_VIEW = 58.0F;
constexpr float USUAL_ASPECT = 9.0F / 16;
constexpr float FRAMING_TILT = 3.5F;

/// Far enough for the longest car to fit an upright screen, and short of the props along the wall.
constexpr float END_DISTANCE = 7.0F;
constexpr float SIDE_DISTANCE = 9.8F;

/// Keeps the camera above the floor.
constexpr float LOWEST_PITCH = 3.0F;

/// A drag across the screen turns the car about half round.
constexpr float ROTATION_SPEED = 110.0F;
constexpr float SMOOTH_SPEED = 8.0F;

constexpr game::CameraPosition START{View::Default, 142, 20};
constexpr game::CameraPosition PRESETS[] = {
    START,
    {View::BodyPaint, 142, 20},
    {View::Wheels, 108, 8},
    {View::Decals, 132, 36},
    {View::Spoiler, 32, 20},
    {View::Exhaust, 12, 8},
    {View::Neon, 66, 10},
    {View::Hood, 156, 26},
    {View::RoofScoop, 150, 30},
    {View::FrontBumper, 165, 9},
    {View::RearBumper, 20, 10},
};

/// Tips the camera down once it has been aimed, which lifts the car clear of the folders.
class FramingTilt final : public engine::Component {
public:
    [[nodiscard]] int ExecutionOrder() const override {
        return engine::CameraDirector::EXECUTION_ORDER + 1;
    }

private:
    void OnLateFrame() override { Object().Rotate({FRAMING_TILT, 0, 0}); }
};

void AddInstallers() {
    SceneObject& context = SceneObject::Create("SceneContext");
    context.Add<game::GarageInstaller>().carUpgradeConfig =
        &*engine::LoadConfig<game::CarUpgradesGroup>(game::CarUpgradesGroup::FILE).Get(0);
    context.Add<game::TuningInstaller>();
}

void AddHall() {
    engine::Model::Load("stages/garage").Node("Garage").Instantiate(SceneObject::Create("Stage"));
    engine::Environment::Current().Apply(engine::Sky::Load("garage"));

    engine::Camera& camera = AddDirectedCamera();
    camera.shadowDistance = SHADOW_DISTANCE;
    camera.Object().Add<FramingTilt>();
}

/// A narrow screen sees more above and below, so that it still holds the car's whole length.
float FieldOfView() {
    const float widening = std::max(1.0F, USUAL_ASPECT / engine::PerRun<engine::Screen>().Aspect());
    return 2 * glm::degrees(std::atan(std::tan(glm::radians(FIELD_OF_VIEW / 2)) * widening));
}

game::GarageCamera& AddOrbitCamera() {
    SceneObject& rig = SceneObject::Create("GarageCamera");
    rig.SetPosition({0, 1, -END_DISTANCE});

    auto& orbit = rig.Add<game::GarageCamera>();
    orbit.virtualCamera = rig.Add<engine::VirtualCamera>();
    orbit.virtualCamera->fieldOfView = FieldOfView();

    orbit.distanceToTargetMin = END_DISTANCE;
    orbit.distanceToTargetMax = SIDE_DISTANCE;
    orbit.minYAngle = LOWEST_PITCH;
    orbit.rotationSpeed = ROTATION_SPEED;
    orbit.smoothSpeed = SMOOTH_SPEED;

    orbit.cameraPositions.assign(std::begin(PRESETS), std::end(PRESETS));
    orbit.targetX = START.TargetX;
    orbit.targetY = START.TargetY;
    return orbit;
}

} // namespace

void BuildGarageScene() {
    AddSceneServices();
    AddInstallers();
    AddHall();

    auto& controller = SceneObject::Create("GarageController").Add<game::GarageController>();
    controller.garageCamera = AddOrbitCamera();
    controller.garagePanel = AddGarageScreen();
    AddDeveloperPanel();
}

} // namespace content
