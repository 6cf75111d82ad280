/*
 * Starts a run on the first frame and then watches over it. The stored mode goes to the gameplay
 * manager, the road is laid, the spawn point is moved onto a lane, and the player is spawned there
 * before anything that needs it. On later frames the player learns which side of the road it is
 * on, and is ended when its bomb's health runs out. A repeating timer separately goes through the
 * spawned traffic, sending cars ahead again and hiding those that drive too close together.
 */
#include "demos/showroom/HighwayRun.h"

#include "demos/showroom/RunScreens.h"
#include "engine/async/Wait.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "highway/effects/Vexar_ResetDecal.h"
#include "highway/lanes/Vexar_LaneManager.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/player/Vexar_Player.h"
#include "highway/road/Vexar_CurvedRoadManager.h"
#include "highway/traffic/Vexar_TrafficCar.h"
#include "highway/traffic/Vexar_TrafficManager.h"
#include "showroom/menu/Vexar_MainMenuManager.h"

namespace demos {

using highway::Vexar_GamePlayManager;
using highway::Vexar_TrafficCar;

namespace {

constexpr int STARTING_LANE = 1;

constexpr float RECYCLE_PERIOD = 0.2F;
// Metres ahead of the camera.
constexpr float LEFT_BEHIND = -20;
constexpr float OUT_OF_REACH = 500;
/// Nearer than this a car is in plain sight, and is never taken away.
constexpr float PLAIN_SIGHT = 200;
/// The room that the player needs between two cars to weave through them.
constexpr float WEAVING_ROOM = 30;

/// In metres: wide and long enough to show around a car, and just above the asphalt.
constexpr engine::Vec2 HOLD_MARK_SIZE{3.6F, 6};
constexpr float HOLD_MARK_HEIGHT = 0.03F;

/// A red ring that blinks under the car for as long as the countdown keeps the wheel from the
/// player.
void AddHoldMark(engine::SceneObject& car) {
    auto paint = engine::Material::Create(engine::CLEAR);
    paint->texture = engine::Texture::Load("images/particles/ring.png");
    paint->blend = engine::BlendMode::Alpha;
    paint->unlit = 1;

    engine::SceneObject& mark = car.AddChild("HoldMark");
    mark.SetLocalPosition(engine::UP * HOLD_MARK_HEIGHT);
    mark.Add<engine::MeshRenderer>(engine::Mesh::Plane(HOLD_MARK_SIZE), paint).castsShadows = false;
    // The scene gives the same constant to the gameplay manager as its input delay, so the ring
    // and the locked wheel are timed alike.
    mark.Add<highway::Vexar_ResetDecal>().lifeTime = COUNTDOWN_SECONDS;
}

// Compares only the distance along z, so two cars side by side in different lanes count as
// crowded. Hidden cars are ignored: with cars at z 250 and 270, hiding the first leaves the second
// with room.
bool IsCrowded(const Vexar_TrafficCar& car, const highway::Vexar_TrafficManager& traffic) {
    return std::ranges::any_of(traffic.spawnedTrafficCars, [&car](const auto& other) {
        return other != &car && other->Object().IsActive() &&
               other->oppositeDirection == car.oppositeDirection &&
               std::abs(other->Object().Position().z - car.Object().Position().z) < WEAVING_ROOM;
    });
}

void PutOnLane(engine::SceneObject& place) {
    const highway::Vexar_Lane& lane =
        *highway::Vexar_LaneManager::Instance()->lanes.at(STARTING_LANE).lane;

    engine::Vec3 direction;
    // The call also fills `direction`, which the next line needs. Only x and z come from the lane;
    // the place keeps its own height.
    const engine::Vec3 point = lane.FindClosestPointOnPath(place.Position(), direction);
    place.SetPose({point.x, place.Position().y, point.z}, engine::LookRotation(direction));
}

} // namespace

void HighwayRun::OnFirstFrame() {
    const int mode = engine::PerRun<engine::Preferences>().GetInt(
        showroom::Vexar_MainMenuManager::SELECTED_MODE);

    Vexar_GamePlayManager& gameplay = *Vexar_GamePlayManager::Instance();
    // The cast checks nothing, so the stored number has to be one of the modes.
    gameplay.mode = static_cast<Vexar_GamePlayManager::Mode>(mode);

    LayRoad();
    // The spawn point must be on its lane before the player is spawned, and the mark needs the
    // player that the spawn leaves behind.
    PutOnLane(*gameplay.spawnLocation);
    gameplay.SpawnPlayer();
    AddHoldMark(gameplay.player->Object());
    gameplay.CheckDayTime();
    gameplay.Prepare();
}

void HighwayRun::OnFrame() {
    highway::Vexar_Player& player = *Vexar_GamePlayManager::Instance()->player;
    if (player.crashed) {
        return;
    }

    const highway::Vexar_Lane* lane = player.LaneManager()->FindLaneByPoint(player.Object());
    // Off every lane the player counts as being on its own side.
    player.oppositeDirection = lane != nullptr && lane->leftSide;

    if (player.bombHealth <= 0) {
        player.GameOver();
    }
}

void HighwayRun::LayRoad() const {
    std::vector<highway::Vexar_CurvedRoad*> pieces;
    for (const std::string& key : roadPieces) {
        pieces.push_back(
            &engine::Instantiate(engine::LoadTemplate(key)).Require<highway::Vexar_CurvedRoad>());
    }
    highway::Vexar_CurvedRoadManager::Instance()->Init(pieces);
}

void TrafficRecycler::OnFirstFrame() {
    engine::CallRepeatedly(this, RECYCLE_PERIOD, RECYCLE_PERIOD, [this] { Recycle(); });
}

void TrafficRecycler::Recycle() const {
    const auto& traffic = Object().Require<highway::Vexar_TrafficManager>();
    const float cameraZ = engine::Camera::Main()->Object().Position().z;
    // After a crash this is false even if the game is not marked as started, so cars near the
    // wreck are not hidden.
    const bool isCountingDown = !Vexar_GamePlayManager::Instance()->gameStarted &&
                                !Vexar_GamePlayManager::Instance()->player->crashed;

    for (const auto& car : traffic.spawnedTrafficCars) {
        const float ahead = car->Object().Position().z - cameraZ;
        // Hidden cars are sent ahead too, which gives them another try on each pass. With the
        // camera at z 1000, a car at 975 is 25 behind, past the limit of 20, and is moved.
        if (!car->Object().IsActive() || ahead < LEFT_BEHIND || ahead > OUT_OF_REACH) {
            traffic.ReAlignTraffic(*car, false);
        }

        // The position is read afresh because the car may just have been moved, which makes
        // `ahead` out of date.
        const bool isFarAway = car->Object().Position().z - cameraZ > PLAIN_SIGHT;
        if ((isFarAway || isCountingDown) && IsCrowded(*car, traffic)) {
            car->Object().SetActive(false);
        }
    }
}

} // namespace demos
