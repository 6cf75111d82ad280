/*
 * Lets a bot play a fresh save up to project 2 and fails with its report if any target was missed.
 */
#include "tests/scenarios/Scenario.h"
#include "tools/autoplay/Bot.h"

namespace scenarios {
namespace {

using Pacing = Scenario;

TEST_F(Pacing, AFreshPlayerReachesTheSecondCarOnTimeWithoutVideos) {
    framesPerSecond = 20;
    options.seed = 1;
    Launch();

    autoplay::Bot bot(*game);
    bot.PlayToProject(2);

    EXPECT_THAT(bot.Log().MissedTargets(), testing::IsEmpty()) << bot.Log().Report();
}

} // namespace
} // namespace scenarios
