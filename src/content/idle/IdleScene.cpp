#include "content/idle/IdleScene.h"

#include "content/chests/Chests.h"
#include "content/developer/DeveloperPanel.h"
#include "content/idle/IdleHud.h"
#include "content/projects/ProjectsEntry.h"
#include "content/race/RaceEntry.h"
#include "content/road/Roads.h"
#include "content/shell/Dialogs.h"
#include "content/shell/Shell.h"
#include "content/stage/MainCamera.h"
#include "content/theme/Theme.h"
#include "content/tuning/TuningEntry.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneLoader.h"
#include "game/chests/ChestData.h"
#include "game/config/LevelConfigLoader.h"
#include "game/config/LightingCustomizer.h"
#include "game/idle/BoostersService.h"
#include "game/idle/CameraFollowers.h"
#include "game/idle/IdleCarInstaller.h"
#include "game/idle/SplinePathFollower.h"
#include "game/idle/UITapAndHoldToStart.h"
#include "game/race/RatingService.h"
#include "game/traffic/TrafficConfig.h"
#include "game/traffic/TrafficService.h"
#include "game/tuning/TuningInstaller.h"
#include "highway/road/Vexar_FixFloatingOrigin.h"

namespace content {

using engine::LoadConfig;

namespace {

constexpr engine::Vec3 CAMERA_OFFSET{0, 4.5F, -11};
constexpr float CAMERA_PITCH = 15.5F;

// The anchor trails the car by this many seconds, less its lead: the faster the car, the further
// it pulls away from the camera, from 1 m at a cruise to 4 m at top speed.
constexpr float ANCHOR_SMOOTH_SECONDS = 0.1F;
constexpr float ANCHOR_LEAD = 0.004F;

// The reach is wider than the lanes, so that the arm never comes to a dead stop.
constexpr float SIDEWAYS_SECONDS = 0.28F;
constexpr float SIDEWAYS_REACH = 2.6F;

// Above the car, between the two columns of buttons.
constexpr Vec2 HINT_OFFSET{0, 200};
constexpr Vec2 HINT_SIZE{620, 230};
constexpr Vec2 HINT_HAND_SIZE{130, 130};

void AddWorld() {
    const game::LevelConfig& level =
        engine::Scenes().ProjectContainer().Resolve<game::LevelConfigLoader>().Load();

    AddBackdrop(LocationOfRoad(level.idleBiomes.at(0))).Add<game::LightingCustomizer>();
    AddHighway().Add<highway::Vexar_FixFloatingOrigin>();
}

/// An anchor on the centre line, an arm on it that swings over to the car's lane, and the view.
game::SplinePathFollower& AddCameraRig() {
    AddRoadCamera();

    SceneObject& anchor = SceneObject::Create("CameraAnchor");
    auto& follower = anchor.Add<game::SplinePathFollower>();
    follower.pointOnSpline = anchor;
    follower.baseSmoothTime = ANCHOR_SMOOTH_SECONDS;
    follower.speedFactorCoefficient = ANCHOR_LEAD;

    SceneObject& arm = anchor.AddChild("Arm");
    auto& sideways = arm.Add<game::FollowerForTarget>();
    sideways.dampingSpeed = SIDEWAYS_SECONDS;
    sideways.boundariesX = SIDEWAYS_REACH;

    SceneObject& view = arm.AddChild("DriveCamera");
    view.SetLocalPosition(CAMERA_OFFSET);
    view.SetLocalRotation(engine::Euler(CAMERA_PITCH, 0, 0));
    view.Add<engine::VirtualCamera>();
    return follower;
}

void AddInstallers(game::SplinePathFollower& cameraAnchor) {
    SceneObject& context = SceneObject::Create("IdleInstallers");

    auto& car = context.Add<game::IdleCarInstaller>();
    car.cameraPathFollower = cameraAnchor;
    car.chestsConfigAssets = &LoadConfig<game::ChestsConfigAssets>(game::ChestsConfigAssets::FILE);

    context.Add<game::TrafficInstaller>().trafficConfig =
        &LoadConfig<game::TrafficConfig>("traffic/idle");
    context.Add<game::RatingInstaller>().config =
        &LoadConfig<game::RaceRatingConfig>(game::RaceRatingConfig::FILE);
    context.Add<game::BoostersInstaller>().config =
        &LoadConfig<game::BoosterConfig>(game::BoosterConfig::FILE);
    context.Add<game::TuningInstaller>();
}

void AddStartHint(const IdleHud& hud) {
    SceneObject& hint = AddAt<game::UITapAndHoldToStart>(hud.hud.Object(), "UITapAndHoldToStart",
                                                         At(anchor::CENTER, HINT_OFFSET, HINT_SIZE))
                            .Object();
    hint.Add<Pulse>();

    AddLabel(hint, "label", "TAP AND HOLD TO DRIVE", HEADING,
             Along(Side::Top, HEADING.size * 1.4F));
    AddIcon(hint, "hand", "icons/hand", At(anchor::BOTTOM, {}, HINT_HAND_SIZE)).Object().Add<Bob>();
}

} // namespace

void BuildIdleScene() {
    AddSceneServices();
    AddDialogSystem();

    AddWorld();
    AddInstallers(AddCameraRig());
    AddChestRender();

    const IdleHud hud = AddIdleHud();
    AddStartHint(hud);
    AddRaceEntry(hud);
    AddProjectsEntry(hud);
    AddTuningEntry(hud);
    AddDeveloperPanel();
}

} // namespace content
