/*
 * Reads project records and rejects an unusable project list at load time. ReadJson relies on the
 * description above it, which lists the fields to read, so a new field must be added there too.
 */
#include "game/config/LevelConfig.h"

#include <algorithm>
#include <stdexcept>

#include "game/idle/CarUpgradeConfig.h"
#include "game/race/RaceLevelConfig.h"
#include "game/tuning/TuningConfig.h"

namespace game {

// Described here, so that those who include the header need not know every table.
BOOST_DESCRIBE_STRUCT(LevelConfig, (),
                      (car, carForGarage, upgradeConfig, tuningConfig, raceLevelConfig, fogColor,
                       skybox, idleBiomes, racingBiomes))

void ReadJson(const engine::JsonReader& reader, LevelConfig& config) {
    engine::serialization::ReadRecord(reader, config);
}

void LevelsGroup::AfterRead() const {
    const auto isMissing = [](const LevelConfigRef& level) { return !level; };
    // The empty case needs its own test, because any_of is false for an empty list.
    if (list.empty() || std::ranges::any_of(list, isMissing)) {
        throw std::invalid_argument("expected a list that names at least one project");
    }
}

} // namespace game
