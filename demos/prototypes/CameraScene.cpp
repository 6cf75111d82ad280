/*
 * Builds a scene in which a player's car drives along the desert highway with a virtual camera
 * behind it. The Driver binds the car service at installation, spawns the car on its first frame
 * and hands it to that service, then sets both pedals on each frame. AddRoad's builder has an
 * earlier execution order, so the road is chained before the Driver asks for a car.
 */
#include "content/cars/CarModels.h"
#include "content/vehicle/VehicleKit.h"
#include "demos/prototypes/PrototypesDemo.h"
#include "engine/injection/Installer.h"
#include "engine/input/Input.h"
#include "engine/render/CameraDirector.h"
#include "game/car/CarPlayerActor.h"
#include "game/car/CustomizeCarController.h"
#include "game/car/PlayerCarServices.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "retired/prototypes/CameraFeatures.h"
#include "vehicle/input/Drovik_Inputs.h"

namespace demos::prototypes {
namespace {

using engine::SceneObject;

constexpr engine::Vec3 CAMERA_OFFSET{0, 4.5F, -11};
constexpr float CAMERA_PITCH = 14;
constexpr float THROTTLE = 0.4F;
constexpr float BRAKE = 0.3F;

// Passed to SpawnPlayer as the recipe for the car, so it cannot run before the Driver's first
// frame.
void BuildCar(SceneObject& car) {
    content::AddStockModel(car, "talon");
    content::AddBlobShadow(car, "talon");
    content::AddVehicleKit(car);
    car.Add<game::CarPlayerActor>();

    auto& steering = car.Add<game::CustomizeCarController>();
    steering.wheelMaxAngle.idle = 38;
    steering.steerMultiplier.idle = 1.4F;
    steering.steerSpeed.idle = 1.5F;
}

/// Spawns the car once the road stands, and drives it while Space is held.
class Driver final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        container.Bind<game::IdlePlayerCarService, game::IPlayerCarService>();
        _carService = &container.Resolve<game::IPlayerCarService>();
    }

private:
    void OnFirstFrame() override {
        _carService->Assign(
            highway::Vexar_GamePlayManager::Instance()->SpawnPlayer({"Car", BuildCar}));
    }

    void OnFrame() override {
        const bool isHeld = engine::PerRun<engine::Input>().IsKeyHeld("Space");
        // Letting go brakes instead of coasting: held gives throttle 0.4 and brake 0, released
        // gives 0 and 0.3.
        _carService->Input()->throttleInput = isHeld ? THROTTLE : 0;
        _carService->Input()->brakeInput = isHeld ? 0 : BRAKE;
    }

    game::IPlayerCarService* _carService = nullptr;
};

} // namespace

void BuildCameraScene() {
    SceneObject& screen = AddTabs("Hold Space: the view widens with the speed");
    AddRoad();
    screen.Add<Driver>();
    AddCamera({}, engine::FORWARD).Object().Add<engine::CameraDirector>();

    SceneObject& view = SceneObject::Create("View");
    view.SetRotation(engine::Euler(CAMERA_PITCH, 0, 0));
    auto& camera = view.Add<engine::VirtualCamera>();
    camera.followOffset = CAMERA_OFFSET;
    // The offset is taken along the world's axes, so the camera keeps 4.5 above and 11 towards -z
    // even while the car turns in a bend.
    camera.binding = engine::VirtualCamera::Binding::World;
    view.Add<retired::AssignCamera>().virtualCamera = camera;
    view.Add<retired::SpeedBasedFovChanger>().vCam = camera;
}

} // namespace demos::prototypes
