/*
 * Registers the project's build step and one builder function for each of five scene paths. The
 * scene builders are passed as functions, not called here. Each of them puts down the ground
 * first, and those with a car to drive share AddDrive.
 */
#include "demos/vehicle/VehicleDemo.h"

#include "app/ProjectContext.h"
#include "demos/vehicle/DemoDashboard.h"
#include "demos/vehicle/SceneSwitcher.h"
#include "demos/vehicle/YardGrounds.h"
#include "demos/vehicle/YardPanels.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "vehicle/services/Drovik.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/ui/Drovik_DemoAIO.h"

namespace demos {

using engine::Vec3;

namespace {

constexpr Vec3 START{0, 0, 0};
constexpr Vec3 WORKSHOP{8, 0, 55};
constexpr Vec3 GAS_STATION{-8, 0, 55};
constexpr Vec3 PATROL_CAR{-4, 0, 22};
constexpr Vec3 FAR_GATE{0, 0, 110};
constexpr Vec3 NEAR_GATE{0, 0, 30};
constexpr Vec3 SIDE_GATE{-14, 0, 45};
constexpr Vec3 REAR_EXIT{0, 0, -60};

/// What every scene with a car to drive has.
void AddDrive() {
    AddGrounds();
    // AddPlayerCamera reads the registered player vehicle to aim its orbit, so registration has to
    // come first.
    vehicle::Drovik::RegisterPlayerVehicle(AddPlayerCar());
    AddDemoDashboard(AddPlayerCamera());
}

void BuildYard() {
    AddDrive();
    AddWorkshop(WORKSHOP);
    AddGasStation(GAS_STATION);
    AddTeleporter(FAR_GATE, START);
    AddPatrolCar(PATROL_CAR);
}

void BuildTeleporters() {
    AddDrive();
    // The exit lies 90 behind the gate, so a car that keeps its heading along z meets the gate
    // again.
    AddFlyingTeleporter(NEAR_GATE, REAR_EXIT);
    AddTeleporter(SIDE_GATE, START);
}

// The player car is placed at the origin too, so it begins inside the bay.
void BuildWorkshop() {
    AddDrive();
    AddWorkshop(START);
}

void BuildMenu() {
    AddGrounds();
    AddShowroomCamera(AddPatrolCar(START));
}

} // namespace

void SetUpVehicleDemo() {
    engine::SceneLoader& scenes = engine::Scenes();
    scenes.BuildProject([] {
        app::BuildProjectContext();
        AddSceneSwitcher();
        engine::RegisterTemplate(std::string(vehicle::Drovik_Settings::TELEMETRY_TEMPLATE),
                                 BuildTelemetryWindow);
    });

    const auto& names = vehicle::Drovik_DemoScenes::Instance();
    scenes.Add(names.path_demo_City, BuildYard);
    scenes.Add(names.path_demo_Transport, BuildTeleporters);
    scenes.Add(names.path_demo_Customization, BuildWorkshop);
    scenes.Add(names.path_demo_BlankMobile, AddDrive);
    scenes.Add(names.path_city_AIO, BuildMenu);
}

} // namespace demos
