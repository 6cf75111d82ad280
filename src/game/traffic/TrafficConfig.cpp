/*
 * Chooses which car comes next and judges by distance when to spawn or remove one. The weighted
 * pick searches `cumulative`, so that has to be rebuilt whenever `cars` changes. The repeat count
 * lives in the config itself and is therefore shared by whoever draws from it.
 */
#include "game/traffic/TrafficConfig.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Template.h"

namespace game {
namespace {

constexpr float THRESHOLD_UNIT_METRES = 100;
constexpr float PROBABILITY_TOLERANCE = 0.0001F;

} // namespace

const engine::Template* TrafficConfig::GetRandomCar() const {
    if (cars.empty()) {
        engine::LogError("Car list is empty. Can't get a random car for traffic");
        return nullptr;
    }

    // Probabilities of 0.2, 0.3 and 0.5 give sums of 0.2, 0.5 and 1, so a draw of 0.4 picks index
    // 1. A draw above the last sum falls back to the first car.
    const auto drawn = std::ranges::lower_bound(cumulative, engine::Random().Value());
    int index = drawn != cumulative.end() ? static_cast<int>(drawn - cumulative.begin()) : 0;

    _repeatCount = index == _lastIndex ? _repeatCount + 1 : 1;
    // With a limit of 2, a third draw of the same index moves on to the next car, wrapping from
    // last to first. A lone car wraps to itself.
    if (_repeatCount > maxTimesOneCarInARow) {
        _repeatCount = 1;
        index = (index + 1) % static_cast<int>(cars.size());
    }

    _lastIndex = index;
    return &engine::LoadTemplate(cars.at(index).car);
}

void TrafficConfig::ValidateProbability() {
    cumulative = CalculateCumulativeProbabilities();

    const float total = cumulative.empty() ? 0 : cumulative.back();
    if (std::abs(total - 1) <= PROBABILITY_TOLERANCE) {
        engine::LogInfo("Probability OK");
    } else {
        engine::LogWarning("Probability wrong! total value = {}", total);
    }
}

std::vector<float> TrafficConfig::CalculateCumulativeProbabilities() const {
    std::vector<float> sums;
    float sum = 0;
    for (const TrafficCarConfigItem& item : cars) {
        sum += item.spawnProbability;
        sums.push_back(sum);
    }
    return sums;
}

bool TrafficConfig::IsWithinSpawnThreshold(float distance) const {
    // For a threshold of 4, 150 m gives 2.25 and passes, while 250 m gives 6.25 and does not.
    const float units = distance / THRESHOLD_UNIT_METRES;
    return units * units < spawnThresholdKm;
}

bool TrafficConfig::IsPastDestroyThreshold(float distanceBehind) const {
    return distanceBehind > destroyThresholdKm * THRESHOLD_UNIT_METRES;
}

} // namespace game
