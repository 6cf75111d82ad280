/*
 * Tests the saved car record and the chest roll. The record tests change a car, turn the record
 * into save text and read it back through ReadCars, so writing and loading are checked against
 * each other. The roll tests pass a pool of parts to RollLoot, which takes parts out of that pool
 * as it draws.
 */
#include <gmock/gmock.h>

#include "engine/scene/Random.h"
#include "engine/scene/Runtime.h"
#include "game/chests/ChestRewardService.h"
#include "game/progress/CarSavable.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Returns the data by value, since the record it was read into ends with this function.
CarData ReadCars(std::string_view text) {
    CarSavable record;
    engine::FromSaveText(text, record, "the test");
    return record.Value();
}

TEST(CarRecord, KeepsItsStoredFormAndTheSelectedTuning) {
    CarSavable record;
    CarDataItem& car = record.Value().CurrentCar();
    car.AddNewTuning({"hood", "scoop", false});
    car.SetTuning("spoiler", "gt");
    // The second choice for a slot replaces the first, so the stored text holds one spoiler entry,
    // "twin".
    car.SetTuning("spoiler", "twin");

    const std::string stored = engine::Serialize(record, engine::JsonDialect::Save).Pretty();
    // The expected text is parsed and printed again, so its line breaks and spacing don't count.
    EXPECT_EQ(stored, engine::Json::Parse(R"({"_value": {"selectedCarIndex": 0, "cars": [{
        "stamina": 0, "speed": 0, "income": 0, "armor": 0,
        "raceRating": 1, "raceDone": 1, "nitroOwned": 1,
        "tuningSerialized": [{"slotId": "spoiler", "attachmentId": "twin", "IsNewUnlocked": true}],
        "ownedTuning": [{"slotId": "hood", "attachmentId": "scoop", "IsNewUnlocked": false}]}]}})")
                          .Pretty());

    CarData loaded = ReadCars(stored);
    EXPECT_TRUE(loaded.CurrentCar().IsTuningSelected("spoiler", "twin"));
    EXPECT_FALSE(loaded.CurrentCar().IsTuningAvailable("hood"));
}

TEST(CarRecord, BringsAStoredSelectionBackIntoTheList) {
    // An index past the end moves to the last car, 7 of two cars becoming 1; a negative one
    // becomes 0. An empty list also gives 0, and CurrentCar must still return a usable car.
    const struct {
        const char* cars;
        int stored, selected;
    } cases[] = {{"[{}, {}]", 1, 1}, {"[{}, {}]", 7, 1}, {"[{}, {}]", -3, 0}, {"[]", 4, 0}};

    for (const auto& [cars, stored, selected] : cases) {
        CarData data = ReadCars(
            fmt::format(R"({{"_value": {{"selectedCarIndex": {}, "cars": {}}}}})", stored, cars));
        EXPECT_EQ(data.selectedCarIndex, selected) << stored << " of " << cars;
        EXPECT_EQ(data.CurrentCar().raceDone, 1);
    }
}

RolledAttachmentItem Part(std::string description, LootRarity rarity) {
    RolledAttachmentItem part;
    part.description = std::move(description);
    part.rarity = rarity;
    return part;
}

TEST(LootRoll, DrawsEachDescriptionOnceAndNeverFallsBackToAnotherRarity) {
    const engine::Runtime runtime;
    std::vector pool{Part("Wing", LootRarity::Common), Part("Wing", LootRarity::Epic),
                     Part("Hood", LootRarity::Common), Part("Rims", LootRarity::Rare)};

    // Three draws yield two parts, as only Wing and Hood are Common. Drawing Wing also removes its
    // Epic namesake, so the Epic roll finds nothing and Rims alone stays in the pool.
    EXPECT_THAT(ChestRewardService::RollLoot({3, 1}, LootRarity::Common, pool), SizeIs(2));
    EXPECT_THAT(ChestRewardService::RollLoot({3, 1}, LootRarity::Epic, pool), IsEmpty());
    EXPECT_THAT(pool, SizeIs(1));
}

TEST(LootRoll, WinsAsOftenAsItsChance) {
    const engine::Runtime runtime;

    std::size_t wins = 0;
    for (int chest = 0; chest < 2000; ++chest) {
        std::vector pool{Part("Wing", LootRarity::Epic)};
        wins += ChestRewardService::RollLoot({1, 0.2F}, LootRarity::Epic, pool).size();
    }
    // 2000 rolls at 0.2 give 400 wins on average with a standard deviation of about 18, so a
    // margin of 60 is more than three deviations.
    EXPECT_NEAR(static_cast<double>(wins), 400, 60);
}

} // namespace
} // namespace game
