#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "highway/traffic/Vexar_TrafficCar.h"

namespace highway {

class Vexar_GamePlayManager;
class Vexar_LaneManager;

/// Holds the scene's traffic. The game's traffic services bring their own cars; a scene that lists
/// `trafficCars` has those scattered ahead of the camera once.
class Vexar_TrafficManager final : public engine::Component {
public:
    struct TrafficCars {
        engine::Template trafficCar;
        int amount = 1;
    };

    // Each is null in a scene without one.
    [[nodiscard]] static Vexar_TrafficManager* Instance();
    [[nodiscard]] static Vexar_LaneManager* LaneManager();
    [[nodiscard]] static Vexar_GamePlayManager* GameplayManager();

    /// Puts the car into the container, where it stands. From the manager's first frame on.
    void AddCar(Vexar_TrafficCar& car) const;

    /// Places a car on a random lane ahead of the main camera: from `minDistance` to `maxDistance`,
    /// or nearer than that with `ignoreDistanceToRef`. One that lands on another stays inactive.
    void ReAlignTraffic(Vexar_TrafficCar& car, bool ignoreDistanceToRef) const;

    std::vector<TrafficCars> trafficCars;
    float minDistance = 300;
    float maxDistance = 600;

    /// Only those made from `trafficCars`.
    std::vector<engine::Handle<Vexar_TrafficCar>> spawnedTrafficCars;
    engine::Handle<engine::SceneObject> spawnedTrafficCarsContainer;

private:
    void OnFirstFrame() override { CreateTraffic(); }

    void CreateTraffic();
    void Populate() const;
    [[nodiscard]] bool CheckIfClipping(const engine::BoxCollider& trafficCarBound) const;
};

} // namespace highway
