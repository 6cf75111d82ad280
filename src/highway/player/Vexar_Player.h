#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {
class AudioSource;
class Rigidbody;
struct Collision;
} // namespace engine

namespace vehicle {
class Drovik_CarController;
class Drovik_Customizer;
} // namespace vehicle

namespace highway {

class Vexar_GamePlayManager;
class Vexar_LaneManager;
class Vexar_PathManager;
struct Vexar_Settings;

/// The player's car on the highway, beside the kit's root and its Rigidbody. It reports the car's
/// speed and puts it back on the road when it strays or is stuck. During a scored run, which the
/// gameplay manager starts, it also keeps the score and takes damage.
class Vexar_Player : public engine::Component {
public:
    enum class Side { Left, Right, Center };

    /// For a HUD: the player, the points won and the side on which the other car passed.
    [[nodiscard]] static engine::Event<Vexar_Player&, int, Side>& OnNearMiss();

    [[nodiscard]] vehicle::Drovik_CarController& CarController() const;
    [[nodiscard]] engine::Rigidbody& Rigid() const;
    /// Null, with a warning, for a car that cannot be customized.
    [[nodiscard]] vehicle::Drovik_Customizer* CustomizerOrWarn() const;

    [[nodiscard]] static const Vexar_Settings& Settings();
    [[nodiscard]] static Vexar_PathManager& PathManager();

    // Null in a scene without one.
    [[nodiscard]] static Vexar_GamePlayManager* GameplayManager();
    [[nodiscard]] static Vexar_LaneManager* LaneManager();

    /// Stops it spinning and sends it along world +z, from where it is.
    void ResetVehicleSimple();

    /// The same from the middle of the road, a little further on.
    void ResetVehicle();

    /// Ends the run and pays its rewards, once.
    void GameOver();

    /// Scores traffic that has just been passed closely; high beams sound the horn and ask the car
    /// ahead to make way. Meant for every frame.
    void CheckNearMiss();

    /// For a template: gives the body the mass and drag of a player's car.
    void SetRigidbodySettings() const;

    /// The horn's mixer group.
    std::string mixer;

    /// In km/h, as of the last physics step.
    float speed = 0;

    // The scored run

    bool canCrash = true;

    /// From 0 to 100.
    float damage = 0;
    bool crashed = false;
    float score = 0;

    /// Seconds, in a time attack.
    float timeLeft = 100;

    /// Near misses in a row, and the seconds since the last.
    int combo = 0;
    int maxCombo = 0;
    float comboTime = 0;
    int nearMisses = 0;

    /// In kilometres.
    float distance = 0;

    // Seconds at high speed, and at high speed against the traffic: this stretch and the whole run.
    float highSpeedCurrent = 0;
    float highSpeedTotal = 0;
    float opposideDirectionCurrent = 0;
    float opposideDirectionTotal = 0;

    bool oppositeDirection = false;
    /// Armed from the start of a run in the bomb mode.
    bool bombTriggered = false;
    float bombHealth = 100;

    engine::Handle<engine::AudioSource> hornSource;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    [[nodiscard]] bool IsInRun() const;
    void CloseGroundGap();
    void CheckOffRoad();
    void CheckStuck();
    void MoveToRespawnLane() const;
    void CheckPosition();
    void Stability() const;

    void KeepScore();
    void TakeHit(const engine::Collision& collision);
    void WatchSide(engine::Vec3 direction, std::string& trafficCarName);
    void AskToMakeWay() const;
    void SoundHorn() const;
    [[nodiscard]] engine::Vec3 CenterOfMass() const;

    mutable engine::Handle<vehicle::Drovik_CarController> _carController;
    engine::Vec3 _previousPosition;
    float _secondsStuck = 0;
    std::string _currentTrafficCarNameLeft;
    std::string _currentTrafficCarNameRight;
};

} // namespace highway
