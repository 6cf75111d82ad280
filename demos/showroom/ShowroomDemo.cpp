/*
 * Wires up the highway game's start: the car templates, the project-wide services, the saved
 * options and the scenes. SetUpShowroomDemo hands each scene over as a builder function, so none
 * of these builders is called directly here. BuildShowroom puts together the hall, the menu
 * managers and an orbiting camera, and passes that camera on to the menu. The highway scenes share
 * only the music with it and leave the rest to BuildHighwayScene.
 */
#include "demos/showroom/ShowroomDemo.h"

#include "app/ProjectContext.h"
#include "content/Catalogue.h"
#include "content/shell/Shell.h"
#include "demos/showroom/HighwayScene.h"
#include "demos/showroom/MainMenu.h"
#include "demos/showroom/ShowroomCars.h"
#include "engine/app/LaunchOptions.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Model.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/storage/Preferences.h"
#include "highway/audio/Vexar_SoundtrackManager.h"
#include "highway/camera/Vexar_CameraSettingsApplier.h"
#include "highway/player/Vexar_Events.h"
#include "highway/profile/Vexar_API.h"
#include "showroom/Vexar_SceneManager.h"
#include "showroom/menu/Vexar_Camera_Showroom.h"
#include "showroom/menu/Vexar_MainMenuManager.h"
#include "vehicle/services/Drovik_Settings.h"

namespace demos {

using engine::PerRun;
using engine::SceneObject;
using highway::Vexar_API;

namespace {

constexpr const char* QUALITY_KEY = "QualityLevel";

constexpr float SHADOW_DISTANCE = 20;
/// Far enough for the longest car to fit an upright screen, and short of the props along the wall.
constexpr float CAMERA_DISTANCE = 9.6F;
constexpr engine::Vec2 FIRST_VIEW{138, 17};
/// Below the floor, which lifts the car clear of the menus.
constexpr engine::Vec3 CAMERA_FOCUS{0, -0.25F, 0};
constexpr float DRAG_SPEED = 5;

constexpr engine::Vec3 STAGE_SIZE{20, 1, 20};

/// The two options that the highway's profile does not bring back by itself.
void RememberOptions(const engine::Owner& keeper) {
    // Held by reference in the subscription below, so the store has to outlive `keeper`'s interest
    // in the event.
    auto& store = PerRun<engine::Preferences>();
    Vexar_API::SetControllerType(store.GetInt("ControllerType"));
    // A quality given at launch wins over the saved one, and without a saved one the current
    // quality stays as it is.
    if (store.HasKey(QUALITY_KEY) && !PerRun<engine::LaunchOptions>().quality) {
        Vexar_API::SetQuality(store.GetInt(QUALITY_KEY));
    }

    // Runs on a change to any option, not just the quality, and stores whatever quality is then in
    // force.
    highway::Vexar_Events::Instance().OnOptionsChanged.Subscribe(
        &keeper, [&store] { store.SetInt(QUALITY_KEY, Vexar_API::GetQuality()); });
}

// Called for the showroom and for each highway scene, so both track lists are filled in whichever
// scene is being built.
void AddMusic() {
    auto& music = SceneObject::Create("Soundtrack").Add<highway::Vexar_SoundtrackManager>();
    music.showroomSoundtracks = {"music_showroom"};
    music.gameplaySoundtracks = {"music_driving"};
    // The music's slider is in the pause menu too, where it has to be heard.
    music.ignorePause = true;
}

void AddHall() {
    SceneObject& stage = SceneObject::Create("Stage");
    engine::Model::Load("stages/garage").Node("Garage").Instantiate(stage);
    engine::Environment::Current().Apply(engine::Sky::Load("garage"));

    auto& floor = stage.Add<engine::BoxCollider>();
    floor.size = STAGE_SIZE;
    // The centre lies half the box's height down, which puts its top at zero: a height of 1 gives
    // a centre at -0.5.
    floor.center = {0, -STAGE_SIZE.y / 2, 0};
}

showroom::Vexar_Camera_Showroom& AddOrbitCamera() {
    SceneObject& eye = SceneObject::Create("MainCamera");
    eye.Add<engine::Camera>().shadowDistance = SHADOW_DISTANCE;
    eye.Add<engine::PostProcessVolume>();
    eye.Add<highway::Vexar_CameraSettingsApplier>();

    auto& orbit = eye.Add<showroom::Vexar_Camera_Showroom>();
    // The camera orbits an empty object, so the point it looks at does not depend on which car is
    // shown.
    orbit.target = SceneObject::Create("CameraFocus");
    orbit.target->SetPosition(CAMERA_FOCUS);
    orbit.distance = CAMERA_DISTANCE;
    orbit.dragSpeed = DRAG_SPEED;
    orbit.orbitX = FIRST_VIEW.x;
    orbit.orbitY = FIRST_VIEW.y;
    return orbit;
}

void BuildShowroom() {
    content::AddSceneServices();
    AddMusic();
    AddHall();

    SceneObject& managers = SceneObject::Create("Managers");
    managers.Add<showroom::Vexar_MainMenuManager>().CreateSpawnLocation();
    managers.Add<showroom::Vexar_SceneManager>().levelType =
        showroom::Vexar_SceneManager::LevelType::MainMenu;

    AddMainMenu(AddOrbitCamera());
}

} // namespace

void SetUpShowroomDemo() {
    content::RegisterTemplates();
    RegisterShowroomCars();
    engine::Scenes().BuildProject(app::BuildProjectContext);

    vehicle::Drovik_Settings::Instance().mobileControllerEnabled = true;
    // The runtime is the subscriber instead of a scene's object, since the options are to be saved
    // in the highway scenes too.
    RememberOptions(engine::Runtime::Current());

    engine::Scenes().Add("Showroom", BuildShowroom);
    for (const HighwayScene& scene : HIGHWAY_SCENES) {
        // `scene` refers to the element of HIGHWAY_SCENES and not to a copy, so that list must
        // last as long as the registered scenes.
        engine::Scenes().Add(scene.name, [&scene] {
            AddMusic();
            BuildHighwayScene(scene);
        });
    }
}

} // namespace demos
