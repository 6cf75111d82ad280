#pragma once

#include <string>
#include <vector>

#include "core/save/ISaveService.h"
#include "engine/injection/Installer.h"
#include "game/idle/UpgradeType.h"
#include "game/race/RaceLevelConfig.h"

namespace game {

class CarSavable;
class LevelConfigLoader;

struct RaceRatingConfig {
    static constexpr const char* FILE = "race_rating";

    /// The race button's label when the rating covers the next race, and when it does not.
    std::string normalDifficulty;
    std::string hardDifficulty;

    /// From this race on the next project is offered.
    int newCarLevelThreshold = 8;

    /// The race button stays locked until the player has driven this far.
    float unlockRaceMiles = 0.0F;
};
BOOST_DESCRIBE_STRUCT(RaceRatingConfig, (),
                      (normalDifficulty, hardDifficulty, newCarLevelThreshold, unlockRaceMiles))

/// The current car's race rating, and where that puts it on its ladder of races.
class RatingService final : public engine::Owner {
public:
    RatingService(core::ISaveService& saveService, const RaceRatingConfig& config,
                  LevelConfigLoader& configLoader);

    [[nodiscard]] int GetRating() const;

    /// The number of the next race, counted from 1.
    [[nodiscard]] int GetRaceDone() const;

    /// For a bought level or part. Stamina and income do not count.
    void AddRating(UpgradeType type);

    [[nodiscard]] const std::vector<RaceLevelConfig>& GetLevelsConfig() const;

    /// How many races, from the first on, the rating covers.
    [[nodiscard]] int GetLevel() const;

    /// The race that opens the next project; once that is reached, the ladder's length.
    [[nodiscard]] int GetMaxLevel() const;

    [[nodiscard]] bool CoversNextRace() const { return GetLevel() >= GetRaceDone(); }
    [[nodiscard]] const std::string& GetDifficulty() const;

    /// The last race of a ladder is not offered.
    [[nodiscard]] bool HasRaceToPlay() const;

private:
    core::ISaveService& _saveService;
    CarSavable& _cars;
    const RaceRatingConfig& _config;
    LevelConfigLoader& _configLoader;
};

class RatingInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    const RaceRatingConfig* config = nullptr;
};

} // namespace game
