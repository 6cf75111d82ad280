#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Collider;
class Light;
class Rigidbody;
struct Collision;
} // namespace engine

namespace highway {

class Vexar_Lane;
class Vexar_TrafficManager;

/// A car of the traffic, beside its Rigidbody: follows its lane at a set speed, works its lights
/// and wheels, and counts as crashed after a hard hit. Whoever places it sets `currentLane` and its
/// pose and then activates it. Should its lane or its body go, it stands; lights and wheels that go
/// are passed over.
class Vexar_TrafficCar : public engine::Component {
public:
    enum class ChangingLines { Straight, Right, Left };
    enum class SignalsOn { Off, Right, Left, All };

    /// What `distance` reads while nothing is ahead.
    static constexpr float CLEAR_DISTANCE = 20;

    /// Null in a scene without one.
    [[nodiscard]] static Vexar_TrafficManager* TrafficManager();

    /// Takes a random lane on its own side of the road, if there is one.
    void ChangeLines();

    /// Whether `target` is behind the car.
    [[nodiscard]] bool IsFacingBackward(const engine::SceneObject& target) const;

    // For a template, while the car stands at the origin.

    /// Adds the box in which it notices what is ahead, sized after its meshes.
    void CreateTriggerVolume();

    /// Adds a body if there is none, and makes it one that stays level on the road.
    void SetRigidbodySettings();

    /// Metres above the lane at which the traffic manager places it.
    float spawnHeight = 0;
    engine::Handle<engine::BoxCollider> triggerCollider;

    bool crashed = false;
    ChangingLines changingLines = ChangingLines::Straight;
    engine::Handle<Vexar_Lane> currentLane;

    /// It faced against world +z when it was enabled.
    bool oppositeDirection = false;

    // In km/h: its cruising speed, and the speed that it is trying to hold.
    float maximumSpeed = 10;
    float desiredSpeed = 0;

    /// Metres to what is ahead.
    float distance = CLEAR_DISTANCE;

    /// Its heading.
    engine::Quat steeringAngle;

    /// The way it should go, as of the last look at its lane. Not normalised.
    engine::Vec3 pathDirection = engine::FORWARD;

    std::vector<engine::Handle<engine::SceneObject>> wheelModels;

    bool headlightsOn = false;
    bool brakingOn = false;
    SignalsOn signalsOn = SignalsOn::Off;
    float signalTimer = 0;

    /// Seconds since it was enabled, up to 1. Nothing crashes it in the first half second.
    float spawnProtection = 0;

    /// What can crash it, and what it notices ahead.
    engine::LayerMask collisionLayer = engine::LayerMask::Of(engine::Layer{});
    engine::LayerMask detectionLayer = engine::LayerMask::Of(engine::Layer{});

    engine::AudioClip engineSound;
    std::string audioMixer;
    engine::Handle<engine::AudioSource> engineSoundSource;

    std::vector<engine::Handle<engine::Light>> headLights;
    std::vector<engine::Handle<engine::Light>> brakeLights;
    std::vector<engine::Handle<engine::Light>> signalLights;

    /// The nearest point of its lane at the last look; zero when it has no lane.
    engine::Vec3 closestWaypoint;

    /// Seconds between looks at the lane, and the game time of the next.
    float interval = 0.25F;
    double nextTime = 0;

    /// In degrees a second.
    float rotationSpeed = 5;

protected:
    void OnCreate() override;
    void OnEnable() override;

    /// Lights and wheels.
    void OnFrame() override;

    /// Drives for one physics step.
    virtual void Navigation();
    virtual void OnCollisionEnter(const engine::Collision& collision);

    [[nodiscard]] engine::Rigidbody& Rigid() const;

    /// Refreshes `closestWaypoint` and `pathDirection`.
    void GetClosestPointOnPath();

    /// For a car that has no lane to follow.
    void ResetNavigation();

private:
    void OnPhysicsStep() final;
    [[nodiscard]] bool HasBody() const;

    void DriveAlongLane();
    void Lights();
    void Signals();
    void Wheels() const;
    void WatchAhead(engine::Collider& trigger);
    [[nodiscard]] bool Detects(const engine::Collider& other) const;

    mutable engine::Handle<engine::Rigidbody> _rigid;
};

} // namespace highway
