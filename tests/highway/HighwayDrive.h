/*
 * Sets up a runnable highway with a camera, a road of three pieces and a player's car, then
 * advances it in fixed frames while a test writes to the shared inputs. The constructor builds in
 * order of dependence: templates, highway, road, player, inputs, and last a second of driving.
 * After that, time passes through Run, while Hold and AddTraffic work from the state that the
 * latest frame left behind.
 */
#pragma once

#include <functional>
#include <memory>

#include "content/road/Roads.h"
#include "content/vehicle/ProvingGround.h"
#include "content/vehicle/VehicleSetup.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "highway/lanes/Vexar_LaneManager.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/player/Vexar_Player.h"
#include "highway/road/Vexar_PathManager.h"
#include "highway/traffic/Vexar_TrafficManager.h"
#include "vehicle/input/Drovik_InputManager.h"

namespace highway {

/// A run of its own in which the kit's car rolls along the right lane of a location's road, with a
/// camera behind it. Drive it by `inputs`.
class HighwayDrive {
public:
    static constexpr double FRAME = 1.0 / 60;

    explicit HighwayDrive(const std::string& location = "forest") {
        content::RegisterRoadTemplates();
        engine::BuildWhole([this] { highway = content::AddHighway(); });
        _camera.Add<engine::Camera>();

        std::vector<Vexar_CurvedRoad*> pieces;
        for (const char* index : {"/0", "/1", "/2"}) {
            const auto& recipe = engine::LoadTemplate("Roads/" + location + index);
            pieces.push_back(&engine::Instantiate(recipe).Require<Vexar_CurvedRoad>());
        }
        Vexar_CurvedRoadManager::Instance()->Init(pieces);

        player = Vexar_GamePlayManager::Instance()->SpawnPlayer({"Player", BuildPlayer});
        vehicle::Drovik_InputManager::Instance().OverrideInputs(inputs);
        Run(1);
    }

    /// Calls `watch` after every frame.
    void Run(double seconds, const std::function<void()>& watch = nullptr) {
        // A duration that is no multiple of FRAME is rounded up to a whole frame: 0.02 s gives two
        // frames, one at 0 and one at about 0.0167. Zero gives none.
        for (double time = 0; time < seconds; time += FRAME) {
            // The camera goes where the car was after the previous frame, so it trails by one
            // frame. The offset follows the world's axes and does not turn with the car.
            _camera.SetPosition(Position() + engine::Vec3{0, 5, -10});
            runtime.RunFrame(FRAME);
            if (watch) {
                watch();
            }
        }
    }

    /// Sets the throttle to approach a speed.
    void Hold(float kmh) const { inputs->throttleInput = player->speed < kmh ? 0.4F : 0; }

    [[nodiscard]] engine::Vec3 Position() const { return player->Object().Position(); }

    /// Metres to the right of the centre line.
    [[nodiscard]] static float Offset(engine::Vec3 position) {
        // Compares x alone, which is a sideways distance as long as the road runs along z.
        return position.x - Vexar_PathManager::Instance().FindClosestPointOnPath(position).x;
    }

    [[nodiscard]] static Vexar_Lane& Lane(int index) {
        return *Vexar_LaneManager::Instance()->lanes.at(index).lane;
    }

    /// A traffic car that many metres ahead of the player.
    Vexar_TrafficCar& AddTraffic(int lane, float ahead, float kmh, bool isOncoming = false) const {
        const auto build = [&](engine::SceneObject& object) {
            // With its centre at 0.7 and a height of 1.2, the box spans 0.1 to 1.3 m above the
            // car's origin.
            auto& box = object.AddChild("Body").Add<engine::BoxCollider>();
            box.center = {0, 0.7F, 0};
            box.size = {1.8F, 1.2F, 4.3F};

            auto& car = object.Add<Vexar_TrafficCar>();
            car.SetRigidbodySettings();
            car.currentLane = Lane(lane);
            car.maximumSpeed = kmh;
            car.collisionLayer = engine::LayerMask::Of(player->Object().GetLayer());

            auto& body = object.Require<engine::Rigidbody>();
            body.SetDrag(0);
            body.SetUseGravity(false);
        };

        // Filled in by the search below with the direction of the lane at the point found. An
        // oncoming car faces against it.
        engine::Vec3 way;
        const engine::Vec3 place =
            Lane(lane).FindClosestPointOnPath(Position() + engine::FORWARD * ahead, way);
        const engine::Quat heading = engine::LookRotation(isOncoming ? -way : way);

        auto& car =
            engine::Instantiate({"Traffic", build}, place, heading).Require<Vexar_TrafficCar>();
        Vexar_TrafficManager::Instance()->AddCar(car);
        return car;
    }

    // Declared first, so that it exists before the camera's initializer creates a scene object and
    // is destroyed after the other members.
    engine::Runtime runtime;
    engine::Handle<engine::SceneObject> highway;
    engine::Handle<Vexar_Player> player;
    std::shared_ptr<vehicle::Drovik_Inputs> inputs = std::make_shared<vehicle::Drovik_Inputs>();

private:
    static void BuildPlayer(engine::SceneObject& car) {
        content::BareCar(content::VehicleSetup::Standard()).build(car);
        car.Add<Vexar_Player>();
    }

    engine::SceneObject& _camera = engine::SceneObject::Create("Camera");
};

} // namespace highway
