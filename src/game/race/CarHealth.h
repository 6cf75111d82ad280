#pragma once

#include "core/haptics/IVibrationsService.h"
#include "core/pause/IPauseService.h"
#include "core/save/ISaveService.h"
#include "core/scenes/ISceneService.h"
#include "core/shared/IDamageable.h"
#include "engine/async/Task.h"
#include "engine/scene/Template.h"
#include "game/car/IPlayerCarService.h"
#include "game/config/LevelConfigLoader.h"
#include "ui/pool/IObjectPool.h"

namespace ui {
class PoolableParticle;
} // namespace ui

namespace game {

/// What collisions wear down in a race. A destroyed car explodes, the game slows down for a moment,
/// and the car is put back in the right lane as good as new.
class CarHealth final : public engine::Component, public core::IDamageable {
public:
    void Construct(ui::IObjectPool& objectPool, IPlayerCarService& playerCarService,
                   core::ISaveService& saveService, LevelConfigLoader& configLoader,
                   core::IVibrationsService& vibrationsService, core::IPauseService& pauseService,
                   core::ISceneService& sceneService);

    void Damage(float value, engine::Vec3 collisionPoint) override;

    /// May be below 0 while the car is destroyed.
    [[nodiscard]] float GetHealth() const override { return _health; }
    [[nodiscard]] float GetMaxHealth() const override { return _maxHp; }

    /// From the hit that destroys the car until it is back on the road.
    [[nodiscard]] bool IsDead() const { return _isDead; }

    /// Sets the car upright in the right lane and clears the traffic around it, without the repair.
    void Respawn();

    /// The point of the right lane nearest to the car.
    [[nodiscard]] engine::Vec3 RespawnPoint() const;

    void DamageDebug();
    void DeathDebug();

    /// Each root carries a ui::PoolableParticle.
    engine::Template explosionEffect;
    engine::Template hitEffect;

    engine::Handle<engine::SceneObject> explosionSpawnPosition;

    /// Metres around the respawn point.
    int destroyTrafficRadius = 15;

private:
    void OnFirstFrame() override;

    [[nodiscard]] bool IsRacing() const;

    engine::Task<> Die();
    void Explode();
    void ReleaseExplosion();
    void SetSlowMotion(bool isSlowMotion);
    void ApplyTimeScale() const;
    [[nodiscard]] engine::Vec3 MoveToRespawnLane();
    void ClearTrafficAround(engine::Vec3 point) const;
    void Restore();
    void LeaveScene();

    float _health = 100.0F;
    float _maxHp = 1.0F;
    bool _isDead = false;
    bool _isSlowMotion = false;
    engine::Task<> _death;
    engine::Handle<ui::PoolableParticle> _explosionVfx;

    engine::Handle<ui::IObjectPool> _objectPool;
    engine::Handle<IPlayerCarService> _playerCarService;
    engine::Handle<core::ISaveService> _saveService;
    LevelConfigLoader* _configLoader = nullptr;
    engine::Handle<core::IVibrationsService> _vibrationsService;
    engine::Handle<core::IPauseService> _pauseService;
};

} // namespace game
