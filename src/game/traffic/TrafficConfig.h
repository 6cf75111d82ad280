#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace engine {
struct Template;
}

namespace game {

struct TrafficCarConfigItem {
    /// The key of a template with a highway::Vexar_TrafficCar on top.
    std::string car;
    float spawnProbability = 0.1F;
};
BOOST_DESCRIBE_STRUCT(TrafficCarConfigItem, (), (car, spawnProbability))

/// Which cars fill the road, and how densely. Mind the units: only the margins are kilometres.
class TrafficConfig {
public:
    /// A weighted pick that keeps one template from coming up too often in a row. Null, with an
    /// error, when there are no cars.
    [[nodiscard]] const engine::Template* GetRandomCar() const;

    /// Logs whether the probabilities add up to 1, and brings `cumulative` up to date.
    void ValidateProbability();
    [[nodiscard]] std::vector<float> CalculateCumulativeProbabilities() const;
    void AfterRead() { cumulative = CalculateCumulativeProbabilities(); }

    /// Whether the last spawned car, this many metres from the player, calls for another.
    [[nodiscard]] bool IsWithinSpawnThreshold(float distance) const;

    /// Whether a car this many metres behind the player is to be removed.
    [[nodiscard]] bool IsPastDestroyThreshold(float distanceBehind) const;

    /// From the last spawned car to a single one, and between the cars of a group.
    float spawnMarginSoloKm = 100;
    float spawnMarginGroupKm = 100;

    /// The square of a distance in hundreds of metres: 4 is 200 m.
    float spawnThresholdKm = 100;

    /// In hundreds of metres.
    float destroyThresholdKm = 0.1F;

    /// 0 turns traffic off.
    int maxCars = 5;
    int maxTimesOneCarInARow = 2;

    std::vector<TrafficCarConfigItem> cars;

    /// The running sums of the cars' probabilities.
    std::vector<float> cumulative;

private:
    // A loaded config lasts for the run, so the repeat rule carries on from scene to scene.
    mutable int _lastIndex = -1;
    mutable int _repeatCount = 0;

    BOOST_DESCRIBE_CLASS(TrafficConfig, (),
                         (spawnMarginSoloKm, spawnMarginGroupKm, spawnThresholdKm,
                          destroyThresholdKm, maxCars, maxTimesOneCarInARow, cars),
                         (), ())
};

} // namespace game
