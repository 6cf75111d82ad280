/*
 * Tests race rules that need no scene: the pedals for following a car and for cruising, the clock
 * text, and the reading of a level's sheet row. Follow is checked row by row against a table,
 * while the Cruise calls build on each other.
 */
#include <gmock/gmock.h>

#include "game/race/RaceCarMovementHandler.h"
#include "game/race/RaceLevelConfig.h"
#include "game/race/hud/RaceTimerView.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(RaceDrive, BrakesHarderTheCloserTheCarAheadAndCreepsWhenSlow) {
    // In the first three rows only the gap shrinks, from 40 to 4, and the brake rises from 0 to
    // 0.875. At speed 20 the brake stays off even behind a slower car, and just the throttle
    // drops.
    const struct {
        float speed, gap, speedAhead, throttle, brake;
    } cases[] = {
        {100, 40, 40, 0.3F, 0.0F}, {100, 20, 40, 0.3F, 0.375F}, {100, 4, 40, 0.125F, 0.875F},
        {200, 20, 40, 0.0F, 0.5F}, {20, 10, 25, 0.1F, 0.0F},    {20, 10, 5, 0.02F, 0.0F},
    };

    RaceCarMovementHandler drive;
    drive.maxSpeed = 120;
    for (const auto& expected : cases) {
        const auto pedals = drive.Follow(expected.speed, expected.gap, expected.speedAhead);
        EXPECT_NEAR(pedals.throttle, expected.throttle, 1e-4)
            << expected.speed << " " << expected.gap;
        EXPECT_NEAR(pedals.brake, expected.brake, 1e-4) << expected.speed << " " << expected.gap;
    }
}

TEST(RaceDrive, ThrottleClimbsBackSlowlyAfterTheTopSpeed) {
    RaceCarMovementHandler drive;
    drive.maxSpeed = 120;

    // The order of these calls matters, because the throttle is remembered. Speed 130 is over the
    // maximum of 120 and cuts it to 0 despite the true flag; the next call brings back only 0.2,
    // and a long one stops at 0.6.
    EXPECT_FLOAT_EQ(drive.Cruise(45, false, 1).throttle, 0.6F);
    EXPECT_FLOAT_EQ(drive.Cruise(130, true, 1).throttle, 0);
    EXPECT_FLOAT_EQ(drive.Cruise(110, false, 2).throttle, 0.2F);
    EXPECT_FLOAT_EQ(drive.Cruise(110, true, 1).throttle, 1);
    EXPECT_FLOAT_EQ(drive.Cruise(110, false, 9).throttle, 0.6F);
}

TEST(RaceClock, RoundsToTheNearestSecondAndCarriesIntoTheMinutes) {
    EXPECT_EQ(RaceTimerView::FormatClock(125.7F), "02:06");
    // Rounding comes before the split into minutes: 59.6 becomes 60 and so "01:00", not "00:60".
    EXPECT_EQ(RaceTimerView::FormatClock(59.6F), "01:00");
    EXPECT_EQ(RaceTimerView::FormatClock(9.4F), "00:09");
    EXPECT_EQ(RaceTimerView::FormatClock(0.3F), "00:00");
}

TEST(RaceLevelConfig, ASheetRowReplacesTheListsAndReportsStrayPieces) {
    const engine::LogRecorder log(engine::LogLevel::Error);
    RaceLevelConfig race;
    race.timeSec = {99};
    // The "x" is reported and skipped, the empty piece is skipped without a message, and the 99
    // set before is gone.
    race.Parse({{{"timeSecArray", "30;x;;10"}, {"distanceArray", "0.5; 1"}, {"cash", "1,500"}}});

    EXPECT_THAT(log.Errors(), ElementsAre(R"(Column timeSecArray: "x" is not a number)"));
    EXPECT_THAT(race.timeSec, ElementsAre(30, 10));
    EXPECT_THAT(race.distance, ElementsAre(0.5F, 1));
    EXPECT_EQ(race.cash, 1500);
}

} // namespace
} // namespace game
