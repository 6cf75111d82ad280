/*
 * Keeps the car's hit points and runs what follows when they are used up. Damage lowers the health
 * and, on the fatal hit, starts Die, a task that explodes the car, slows time, then respawns and
 * repairs it. `_isDead` spans that whole sequence and stops a second one from starting, while
 * `_isSlowMotion` remembers the wanted time scale across pauses. Leaving the scene cuts the
 * sequence short at whichever wait it has reached.
 */
#include "game/race/CarHealth.h"

#include "core/haptics/IVibrationsService.h"
#include "core/helpers/TransformExtension.h"
#include "core/pause/IPauseService.h"
#include "core/save/ISaveService.h"
#include "core/scenes/ISceneService.h"
#include "engine/async/Wait.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/car/CarPlayerActor.h"
#include "game/car/IPlayerCarService.h"
#include "game/config/LevelConfigLoader.h"
#include "game/idle/CarUpgradeConfig.h"
#include "game/progress/CarSavable.h"
#include "game/race/RaceCarMovementHandler.h"
#include "game/race/RaceSceneService.h"
#include "game/traffic/SimpleTrafficCar.h"
#include "highway/lanes/Vexar_LaneManager.h"
#include "ui/pool/IObjectPool.h"
#include "ui/pool/PoolableParticle.h"
#include "vehicle/input/Drovik_Inputs.h"

namespace game {

using engine::Vec3;

namespace {

constexpr float EXPLOSION_SECONDS = 0.5F;
constexpr float SLOW_MOTION_SECONDS = 2.5F;
// At this scale the 2.5 real seconds of slow motion pass as only 0.25 seconds of game time.
constexpr float SLOW_MOTION_SCALE = 0.1F;

constexpr std::size_t RESPAWN_LANE = 1;
constexpr float RESPAWN_HEIGHT = 1.0F;

constexpr float DEBUG_DAMAGE = 10.0F;
constexpr float DEBUG_DEADLY_DAMAGE = 99999.0F;

} // namespace

void CarHealth::Construct(ui::IObjectPool& objectPool, IPlayerCarService& playerCarService,
                          core::ISaveService& saveService, LevelConfigLoader& configLoader,
                          core::IVibrationsService& vibrationsService,
                          core::IPauseService& pauseService, core::ISceneService& sceneService) {
    _objectPool = objectPool;
    _playerCarService = playerCarService;
    _saveService = saveService;
    _configLoader = &configLoader;
    _vibrationsService = vibrationsService;
    _pauseService = pauseService;

    sceneService.OnBeforeSceneLoad.Subscribe(this, &CarHealth::LeaveScene);
    // When a pause ends during slow motion, this puts the slow scale back; when one begins,
    // ApplyTimeScale sees it and leaves the scale alone.
    pauseService.OnPauseChanged.Subscribe(this, [this] {
        if (_isSlowMotion) {
            ApplyTimeScale();
        }
    });
}

void CarHealth::OnFirstFrame() {
    const int armor = _saveService->GetData<CarSavable>().Value().CurrentCar().armor;
    // Each point of armor is worth one hit point: a base of 100 with armor 5 would give 105.
    _maxHp = _configLoader->GetCached().upgradeConfig->healthBase + static_cast<float>(armor);
    _health = _maxHp;
    OnHealthChanged.Invoke(_health);
}

Vec3 CarHealth::RespawnPoint() const {
    const auto& lane = highway::Vexar_LaneManager::Instance()->lanes.at(RESPAWN_LANE).lane;
    return lane->FindClosestPointOnPath(Object().Position());
}

// The movement handler disables itself in its Stop, so its enabled state tells whether the race
// still drives the car.
bool CarHealth::IsRacing() const {
    return Object().Require<RaceCarMovementHandler>().IsEnabled();
}

void CarHealth::Damage(float value, Vec3 collisionPoint) {
    _health -= value;
    _objectPool->GetObject<ui::PoolableParticle>(hitEffect)->Object().SetPosition(collisionPoint);

    // Hits on a wreck still lower the health, but the flag keeps them from starting the sequence
    // over.
    if (_health <= 0 && !_isDead) {
        _isDead = true;
        _death = Die();
    }

    OnHealthChanged.Invoke(_health);
}

void CarHealth::DamageDebug() {
    Damage(DEBUG_DAMAGE, Object().Position());
}

void CarHealth::DeathDebug() {
    Damage(DEBUG_DEADLY_DAMAGE, Object().Position());
}

// The car is back about 3 real seconds after the fatal hit: 0.5 for the explosion, then 2.5 in
// slow motion. The caller keeps the task in `_death` so that LeaveScene can stop it.
engine::Task<> CarHealth::Die() {
    Explode();
    co_await engine::RealSeconds(EXPLOSION_SECONDS);

    SetSlowMotion(true);
    co_await engine::RealSeconds(SLOW_MOTION_SECONDS);

    ReleaseExplosion();

    Respawn();
    Restore();
}

void CarHealth::Explode() {
    _explosionVfx = _objectPool->GetObject<ui::PoolableParticle>(explosionEffect);
    _explosionVfx->Object().SetParent(explosionSpawnPosition.Get());
    _explosionVfx->Object().SetLocalPosition(Vec3(0));

    _vibrationsService->PlayVibration(core::HapticTypes::HeavyImpact);
    _playerCarService->Input()->brakeInput = 1.0F;
}

// Called both at the end of the death sequence and on leaving the scene. Clearing the handle makes
// sure that the pool gets the effect back once.
void CarHealth::ReleaseExplosion() {
    if (_explosionVfx) {
        _explosionVfx->Release();
    }
    _explosionVfx = nullptr;
}

void CarHealth::SetSlowMotion(bool isSlowMotion) {
    _isSlowMotion = isSlowMotion;
    ApplyTimeScale();
}

// A paused or finished game keeps its own time scale, so the wish for slow motion is then only
// remembered in the flag.
void CarHealth::ApplyTimeScale() const {
    if (!_pauseService->IsPaused() && !RaceSceneService::IsGameOver()) {
        engine::Time::SetScale(_isSlowMotion ? SLOW_MOTION_SCALE : 1.0F);
    }
}

void CarHealth::Respawn() {
    // Traffic left at the respawn point would destroy the car again at once.
    ClearTrafficAround(MoveToRespawnLane());
}

// The lane point is looked up before the car moves, because it is measured from the car's present
// position. It is returned without the added height, so the traffic is cleared around the lane
// itself and not around the raised car.
Vec3 CarHealth::MoveToRespawnLane() {
    core::TransformExtension::ResetRotation(Object());
    _playerCarService->Player()->ResetVehicleSimple();

    const Vec3 point = RespawnPoint();
    Object().SetPosition(point + engine::UP * RESPAWN_HEIGHT);
    return point;
}

void CarHealth::ClearTrafficAround(Vec3 point) const {
    const auto radius = static_cast<float>(destroyTrafficRadius);
    const auto traffic = engine::LayerMask::Of({SimpleTrafficCar::LAYER});

    for (const engine::Collider* hit : engine::Physics::OverlapSphere(point, radius, traffic)) {
        engine::LogInfo("Destroy try : {}", hit->Name());

        // The collider may sit on a child object, so the car is searched for among its parents
        // too.
        if (const auto* car = hit->Object().GetInParent<SimpleTrafficCar>()) {
            car->Object().Destroy();
            engine::LogInfo("Detected simple car");
        }
    }
}

void CarHealth::Restore() {
    // Beyond the finish nothing drives the car any more, and its brake has to stay on.
    if (IsRacing()) {
        _playerCarService->Input()->brakeInput = 0.0F;
    }

    _playerCarService->Player()->StartEngine();
    _isDead = false;
    _health = _maxHp;

    SetSlowMotion(false);
    // Raised last, so that listeners find the car alive, at full health and out of slow motion.
    OnHealthChanged.Invoke(_health);
}

void CarHealth::LeaveScene() {
    // Counting as dead keeps a crash behind the closing curtain from slowing the next scene.
    _isDead = true;
    // With the flag down, a later change of pause no longer brings the slow scale back.
    _isSlowMotion = false;
    // A stopped sequence never reaches its own release, so the explosion is given back here, after
    // the stop.
    _death.Stop();
    ReleaseExplosion();
}

} // namespace game
