#include "content/race/RaceCarParts.h"

#include "content/race/RaceEffects.h"
#include "engine/physics/Collider.h"
#include "game/race/CarHealth.h"
#include "game/race/CarRescue.h"
#include "game/race/PlayerBodyTag.h"
#include "game/race/RaceCarMovementHandler.h"
#include "game/race/RaceCarNitro.h"
#include "game/race/RaceLaneInputHandler.h"
#include "game/race/RaceNpcDetector.h"
#include "game/traffic/SimpleTrafficCar.h"

namespace content {

using engine::SceneObject;
using engine::Vec3;

namespace {

/// Metres, at low and at high speed: enough for the fastest car to slow down behind traffic. With
/// 40 m at speed, the later races' cars ran into the car ahead when released, and the last project
/// could no longer be won. The race clocks are timed with these.
constexpr engine::Vec2 BRAKING_DISTANCES{22, 100};

constexpr float EXPLOSION_HEIGHT = 1.3F;
constexpr float FLAME_HEIGHT = 0.4F;

void AddHealth(SceneObject& car) {
    auto& health = car.Add<game::CarHealth>();
    health.hitEffect = {"HitEffect", BuildHitEffect};
    health.explosionEffect = {"ExplosionEffect", BuildExplosionEffect};
    health.explosionSpawnPosition = car.AddChild("explosionSpawnPosition");
    health.explosionSpawnPosition->SetLocalPosition(engine::UP * EXPLOSION_HEIGHT);
}

} // namespace

void AddRaceParts(SceneObject& car) {
    auto& detector = car.Add<game::RaceNpcDetector>();
    detector.range = BRAKING_DISTANCES.y;
    detector.othersMask = engine::LayerMask::Of({game::SimpleTrafficCar::LAYER});

    car.Add<game::RaceCarMovementHandler>().autoBrakeDistanceMinMax = BRAKING_DISTANCES;
    car.Add<game::RaceLaneInputHandler>();
    AddHealth(car);
    car.Add<game::CarRescue>();

    const auto& body = *car.GetInChildren<engine::BoxCollider>();
    body.Object().GetOrAdd<game::PlayerBodyTag>();

    const Vec3 tail{0, FLAME_HEIGHT, body.center.z - body.size.z / 2};
    car.Add<game::RaceCarNitro>().fireEffect = AddNitroFlame(car, tail);
}

} // namespace content
