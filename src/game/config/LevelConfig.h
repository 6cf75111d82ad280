#pragma once

#include <string>
#include <vector>

#include "engine/assets/Config.h"
#include "engine/math/Color.h"

namespace game {

class RaceLevelConfigGroup;
struct CarUpgradeConfig;
struct TuningConfig;

/// One project: a car with its road, its light, its prices and its races. Templates are named by
/// their keys in the catalogue.
struct LevelConfig {
    std::string car;
    std::string carForGarage;

    engine::ConfigRef<CarUpgradeConfig> upgradeConfig;
    engine::ConfigRef<TuningConfig> tuningConfig;
    engine::ConfigRef<RaceLevelConfigGroup> raceLevelConfig;

    engine::Color fogColor;

    /// The name of a file in assets/config/skies.
    std::string skybox;

    /// The pieces of the idle road and of the race road.
    std::vector<std::string> idleBiomes;
    std::vector<std::string> racingBiomes;
};

void ReadJson(const engine::JsonReader& reader, LevelConfig& config);

using LevelConfigRef = engine::ConfigRef<LevelConfig>;

/// The projects in the order in which the player reaches them.
struct LevelsGroup {
    static constexpr const char* FILE = "levels";

    void AfterRead() const;

    std::vector<LevelConfigRef> list;
};
BOOST_DESCRIBE_STRUCT(LevelsGroup, (), (list))

} // namespace game
