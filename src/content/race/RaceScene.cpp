/*
 * Assembles the race scene: road and scenery, camera, services, chest rendering and windows. Data
 * flows one way through the builders: the camera's service goes into the race installer, and the
 * HUD into the canvas as its default window. Gates are not placed here. The track builder gets a
 * template with a function that builds one. The race's popups are registered separately, by key
 * and builder.
 */
#include "content/race/RaceScene.h"

#include "content/chests/Chests.h"
#include "content/race/RaceEntry.h"
#include "content/race/RaceHud.h"
#include "content/race/RaceWindows.h"
#include "content/road/Roads.h"
#include "content/shell/Shell.h"
#include "content/stage/MainCamera.h"
#include "content/theme/Screens.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneLoader.h"
#include "game/car/CameraService.h"
#include "game/config/LevelConfigLoader.h"
#include "game/config/LightingCustomizer.h"
#include "game/race/NitroService.h"
#include "game/race/PlayerCreator.h"
#include "game/race/RaceInstaller.h"
#include "game/race/TrackBuilder.h"
#include "game/race/windows/UiRaceMainCanvas.h"
#include "game/traffic/RaceTrafficService.h"
#include "game/traffic/TrafficConfig.h"
#include "ui/popups/PopupKeys.h"

namespace content {

using engine::LoadConfig;
using engine::Vec3;

namespace {

// Seen from here the car lies about 22 degrees below the horizontal. With the pitch of 12 it
// appears some 10 degrees under the middle of the view, which leaves the road ahead in sight.
constexpr Vec3 CAMERA_OFFSET{0, 4.4F, -10.8F};
constexpr Vec3 CAMERA_DAMPING{1.0F, 0.8F, 0.22F};
constexpr float CAMERA_PITCH = 12.0F;
constexpr float CAMERA_FIELD_OF_VIEW = 58.0F;

/// Wide and high enough for a car that has been thrown, and too deep to cross in one physics step.
constexpr Vec3 GATE_TRIGGER_SIZE{40, 30, 4};

void BuildGate(SceneObject& root) {
    auto& trigger = root.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = GATE_TRIGGER_SIZE;
    // Moved forward by half its depth, 2 metres, so the trigger's near face stands at the gate
    // itself. Centred, it would fire 2 metres early.
    trigger.center = engine::FORWARD * (GATE_TRIGGER_SIZE.z / 2);

    const engine::Model& model = engine::Model::Load("stages/gates");
    auto& gate = root.Add<game::RaceGate>();
    // One template serves both kinds of gate, so both models are instantiated and the gate holds a
    // handle to either.
    gate.midGfx = model.Node("PassGate").Instantiate(root);
    gate.finishGfx = model.Node("FinishGate").Instantiate(root);
}

void AddRoad() {
    AddHighway();

    const game::LevelConfig& level =
        engine::Scenes().ProjectContainer().Resolve<game::LevelConfigLoader>().Load();
    // The scenery and its lighting follow the first of the level's racing biomes, so that list
    // must not be empty.
    AddBackdrop(LocationOfRoad(level.racingBiomes.at(0))).Add<game::LightingCustomizer>();
}

/// It looks along the world rather than along the car, which a collision may spin.
game::CameraService& AddCamera() {
    AddRoadCamera();

    SceneObject& rig = SceneObject::Create("GameplayCamera");
    rig.SetRotation(engine::Euler(CAMERA_PITCH, 0, 0));

    auto& view = rig.Add<engine::VirtualCamera>();
    view.binding = engine::VirtualCamera::Binding::World;
    view.followOffset = CAMERA_OFFSET;
    view.followDamping = CAMERA_DAMPING;
    view.fieldOfView = CAMERA_FIELD_OF_VIEW;

    auto& service = rig.Add<game::CameraService>();
    service.gameplayCamera = view;
    return service;
}

// The installers share one context object. They keep addresses of the loaded configs and not
// copies, so those configs must stay loaded for as long as the scene uses them.
void AddServices(game::CameraService& camera) {
    SceneObject& context = SceneObject::Create("RaceContext");

    auto& race = context.Add<game::RaceInstaller>();
    race.cameraService = camera;
    race.playerCreator = context.Add<game::PlayerCreator>();
    race.trackBuilder = context.Add<game::TrackBuilder>();
    race.trackBuilder->gateTemplate = {"Gate", BuildGate};

    context.Add<game::RaceTrafficInstaller>().trafficConfig =
        &LoadConfig<game::TrafficConfig>("traffic/race");
    context.Add<game::NitroInstaller>().nitroConfig =
        &LoadConfig<game::NitroConfig>(game::NitroConfig::FILE);
}

void AddWindows() {
    SceneObject& screen = AddScreen("RaceCanvas");
    auto& canvas = screen.Add<game::UiRaceMainCanvas>();

    canvas.defaultEnabled = AddRaceHud(screen);
    AddLoseWindow(screen);
    AddWinWindow(screen);
    // Called last, once the HUD and both result windows are on the screen. A new window belongs
    // above this line.
    canvas.FillContent();
}

} // namespace

void BuildRaceScene() {
    AddSceneServices();
    AddRoad();
    // The camera has to exist before the services, because the race installer is given its
    // service.
    AddServices(AddCamera());
    AddChestRender();
    AddWindows();
}

void RegisterRaceTemplates() {
    RegisterPopup(ui::PopupKeys::PAUSE_POPUP, BuildPausePopup);
    RegisterPopup(ui::PopupKeys::LOW_RACE_RATING_POP_UP, BuildLowRatingPopup);
}

} // namespace content
