/*
 * Puts a highway scene together: services and backdrop, the highway with its managers, the run,
 * the camera with its effects, and the screens. The managers are looked up among the highway's
 * children, so the highway comes first and they are configured afterwards. Little happens at once:
 * the road is laid and the player spawned on the run's first frame, from the values left here. The
 * effects have to be in place by then.
 */
#include "demos/showroom/HighwayScene.h"

#include "content/road/Roads.h"
#include "content/shell/Shell.h"
#include "demos/showroom/HighwayEffects.h"
#include "demos/showroom/HighwayRun.h"
#include "demos/showroom/RunScreens.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "game/traffic/MaterialRandomizer.h"
#include "highway/camera/Vexar_Camera.h"
#include "highway/camera/Vexar_CameraSettingsApplier.h"
#include "highway/effects/Vexar_RandomizeColorOnEnable.h"
#include "highway/profile/Vexar_Settings.h"
#include "highway/road/Vexar_FixFloatingOrigin.h"
#include "highway/traffic/Vexar_TrafficCar.h"
#include "highway/traffic/Vexar_TrafficManager.h"
#include "showroom/Vexar_SceneManager.h"

namespace demos {

using engine::SceneObject;

namespace {

constexpr int ROAD_PIECES = 3;
constexpr const char* TRAFFIC[] = {"sedan", "taxi", "compact", "suv", "van", "minibus", "truck"};
/// Metres ahead at which traffic returns: in the haze, and still on the road that is laid.
constexpr engine::Vec2 TRAFFIC_RETURN{260, 420};

constexpr float STARTING_KMH = 60;

// Height above and distance behind the car; a positive pitch looks down.
struct ChaseView {
    float height;
    float distance;
    float pitch;
};

constexpr ChaseView TOP_VIEW{.height = 7, .distance = 15, .pitch = 15};
constexpr ChaseView LOW_VIEW{.height = 4.2F, .distance = 12, .pitch = 10};

/// The run brings its traffic back again and again, each time in a new colour; the race's
/// paints would be drawn only once.
void RepaintOnEveryReturn(SceneObject& car) {
    auto* paints = car.Get<game::MaterialRandomizer>();
    // A model without the race's paints keeps the look it was built with.
    if (paints == nullptr) {
        return;
    }

    // Switched off rather than removed, so that only one component paints the car while its mesh
    // can still be read.
    paints->SetEnabled(false);
    car.Add<highway::Vexar_RandomizeColorOnEnable>().paintableRenderers = {{paints->mesh}};
}

/// One of the race's traffic cars, on the layer whose hits a scored run counts.
engine::Template TrafficCar(const std::string& model) {
    // The name is captured by value because the template is built later, when the loop that passed
    // it is over.
    return {model, [model](SceneObject& car) {
                engine::LoadTemplate("Traffic/Race/" + model).build(car);
                car.SetLayer(
                    engine::Layer::Named(highway::Vexar_Settings::Instance().trafficCarsLayer));
                // Has to follow the race's own build, which is what may add the paints it looks
                // for.
                RepaintOnEveryReturn(car);
            }};
}

void AddTraffic(highway::Vexar_TrafficManager& traffic) {
    for (const char* model : TRAFFIC) {
        traffic.trafficCars.push_back({TrafficCar(model)});
    }
    // Both distances lie between the recycler's PLAIN_SIGHT of 200 and OUT_OF_REACH of 500, so a
    // car that returns into a crowd can still be hidden, and is not sent ahead again straight
    // away.
    traffic.minDistance = TRAFFIC_RETURN.x;
    traffic.maxDistance = TRAFFIC_RETURN.y;
    // The recycler looks for the traffic manager on its own object, so it is added there and not
    // to the world.
    traffic.Object().Add<TrafficRecycler>();
}

SceneObject& AddChaseCamera(engine::Vec3 start) {
    SceneObject& eye = SceneObject::Create("MainCamera");
    eye.Add<engine::Camera>();
    // The highway effects require this volume on the camera's object and follow whether it is
    // enabled.
    eye.Add<engine::PostProcessVolume>();
    eye.Add<highway::Vexar_CameraSettingsApplier>();

    auto& chase = eye.Add<highway::Vexar_Camera>();
    chase.height_Top = TOP_VIEW.height;
    chase.distance_Top = TOP_VIEW.distance;
    chase.rotation_Top = engine::Euler(TOP_VIEW.pitch, 0, 0);
    chase.height_TPS = LOW_VIEW.height;
    chase.distance_TPS = LOW_VIEW.distance;
    chase.rotation_TPS = engine::Euler(LOW_VIEW.pitch, 0, 0);

    // Starts the camera in the top view: from a start at the origin it stands at (0, 7, -15).
    eye.SetPose(start + engine::Vec3{0, TOP_VIEW.height, -TOP_VIEW.distance}, chase.rotation_Top);
    return eye;
}

} // namespace

void BuildHighwayScene(const HighwayScene& scene) {
    content::AddSceneServices();
    content::AddBackdrop(scene.location);

    SceneObject& world = content::AddHighway();
    world.Add<highway::Vexar_FixFloatingOrigin>();
    world.Add<showroom::Vexar_SceneManager>();
    AddTraffic(*world.GetInChildren<highway::Vexar_TrafficManager>());

    auto& gameplay = *world.GetInChildren<highway::Vexar_GamePlayManager>();
    gameplay.dayOrNight = scene.dayOrNight;
    gameplay.delayInputSec = COUNTDOWN_SECONDS;
    gameplay.minimumSpeedAtStart = STARTING_KMH;

    auto& run = world.Add<HighwayRun>();
    for (int index = 0; index < ROAD_PIECES; ++index) {
        // Pieces are numbered from 0, so the coast needs templates from Roads/coast/0 to
        // Roads/coast/2.
        run.roadPieces.push_back(fmt::format("Roads/{}/{}", scene.location, index));
    }

    AddHighwayEffects(AddChaseCamera(gameplay.spawnLocation->Position()),
                      scene.dayOrNight == highway::Vexar_GamePlayManager::DayOrNight::Night);
    AddRunScreens();
}

} // namespace demos
