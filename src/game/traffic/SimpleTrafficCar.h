#pragma once

#include "engine/async/Task.h"
#include "highway/traffic/Vexar_TrafficCar.h"

namespace game {

class AnimatedFakeLight;
class RaceSceneService;

/// The game's traffic car. It keeps to its lane at a constant speed, and swerves from what it meets
/// head-on. In a race it damages the player who hits it, and is thrown aside.
class SimpleTrafficCar final : public highway::Vexar_TrafficCar {
public:
    static constexpr int WITH_PLAYER = 1;
    static constexpr int ONCOMING = -1;

    /// The layer of its collider.
    static constexpr const char* LAYER = "TrafficCar";

    /// What the name of a front wheel's model contains.
    static constexpr const char* FRONT_WHEEL = "wheel_front";

    [[nodiscard]] int Direction() const { return direction; }
    void SetDirection(int value) { direction = value; }

    /// In m/s, whichever way it moves.
    [[nodiscard]] float Speed() const;

    /// In km/h, along its own forward axis.
    [[nodiscard]] float Speed2() const;
    void SetMaxSpeed(float value) { maximumSpeed = value; }

    /// It has hit the player in a race.
    [[nodiscard]] bool IsCrashed() const { return _isCrashed; }
    void SetRaceService(RaceSceneService* raceSceneService);

    /// Freezes it for good.
    void Stop();

    /// WITH_PLAYER or ONCOMING; with any other value it neither swerves nor is thrown.
    int direction = 0;

    /// How quickly it turns towards its lane, per second.
    float rotationAgent = 5;

    /// Metres that an oncoming car looks ahead.
    float escapeDistance = 30;

    /// Blinks when it swerves.
    engine::Handle<AnimatedFakeLight> fakeLight;

private:
    void OnFrame() override;
    void Navigation() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    [[nodiscard]] bool SeesSomethingAhead() const;
    engine::Task<> Swerve();
    engine::Task<> TurnFrontWheels();
    void BeThrownBy(const engine::SceneObject& player) const;

    engine::Handle<RaceSceneService> _raceSceneService;
    bool _isAutoSteer = true;
    bool _isStopNavigation = false;
    bool _isAvoidTriggered = false;
    bool _isCrashed = false;
    bool _isPaused = false;
};

} // namespace game
