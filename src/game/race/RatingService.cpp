/*
 * Keeps the current car's race rating in the save and compares it with the project's ladder of
 * races. AddRating is the one method that changes it; the others work out their answers afresh
 * from the saved car and the cached config, so they follow a change of car.
 */
#include "game/race/RatingService.h"

#include <algorithm>

#include "game/config/LevelConfigLoader.h"
#include "game/progress/CarSavable.h"

namespace game {

namespace {

int RatingFor(UpgradeType type) {
    switch (type) {
        case UpgradeType::Power:
        case UpgradeType::Handling:
            return 1;
        case UpgradeType::Armor:
            return 2;
        default:
            return 0;
    }
}

} // namespace

RatingService::RatingService(core::ISaveService& saveService, const RaceRatingConfig& config,
                             LevelConfigLoader& configLoader)
    : _saveService(saveService),
      _cars(saveService.GetData<CarSavable>()),
      _config(config),
      _configLoader(configLoader) {}

int RatingService::GetRating() const {
    return _cars.Value().CurrentCar().raceRating;
}

int RatingService::GetRaceDone() const {
    return _cars.Value().CurrentCar().raceDone;
}

void RatingService::AddRating(UpgradeType type) {
    const int gain = RatingFor(type);
    if (gain == 0) {
        return;
    }

    _cars.Value().CurrentCar().raceRating += gain;
    // The save is requested before the listeners are told of the new rating.
    _saveService.SaveData(_cars);
    _cars.NotifyChanges();
}

const std::vector<RaceLevelConfig>& RatingService::GetLevelsConfig() const {
    return _configLoader.GetCached().raceLevelConfig->List();
}

int RatingService::GetLevel() const {
    const std::vector<RaceLevelConfig>& races = GetLevelsConfig();
    // The index of the first race that asks for too much equals the number of races before it. For
    // races rated 0, 3 and 6, a rating of 4 gives 2; a rating of 6 finds none and gives all 3. The
    // count relies on ratings that never fall along the ladder.
    const auto firstBeyond = std::ranges::find_if(
        races,
        [rating = GetRating()](const RaceLevelConfig& race) { return race.rating > rating; });
    return static_cast<int>(firstBeyond - races.begin());
}

int RatingService::GetMaxLevel() const {
    // With a threshold of 8, race 7 still gives 8, and race 8 gives the ladder's length.
    return GetRaceDone() < _config.newCarLevelThreshold
               ? _config.newCarLevelThreshold
               : static_cast<int>(GetLevelsConfig().size());
}

const std::string& RatingService::GetDifficulty() const {
    return CoversNextRace() ? _config.normalDifficulty : _config.hardDifficulty;
}

bool RatingService::HasRaceToPlay() const {
    return GetRaceDone() < std::ssize(GetLevelsConfig());
}

void RatingInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance(*config);
    container.Bind<RatingService>();
}

} // namespace game
