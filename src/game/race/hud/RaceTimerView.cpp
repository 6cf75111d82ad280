/*
 * Writes the race clock on each tick of the timer and flashes the seconds added to it. Both are
 * driven by the race service's events; the clock stays blank until the first tick.
 */
#include "game/race/hud/RaceTimerView.h"

#include <fmt/format.h>

#include "game/race/RaceSceneService.h"

namespace game {

namespace {

constexpr long SECONDS_PER_MINUTE = 60;

} // namespace

void RaceTimerView::Construct(RaceSceneService& raceSceneService) {
    raceSceneService.Timer().Ticked.Subscribe(this, &RaceTimerView::ShowTimeLeft);
    raceSceneService.OnTimeLeftIncreased.Subscribe(this, &RaceTimerView::DisplayVisuals);
    timerValue->text.clear();
}

std::string RaceTimerView::FormatClock(float seconds) {
    // Rounds halves up for a running clock: 125.6 becomes 126 and reads "02:06", 59.5 reads
    // "01:00".
    const long whole = std::lround(seconds);
    return fmt::format("{:02}:{:02}", whole / SECONDS_PER_MINUTE, whole % SECONDS_PER_MINUTE);
}

void RaceTimerView::ShowTimeLeft(float seconds) {
    timerValue->text = FormatClock(seconds);
}

void RaceTimerView::DisplayVisuals(int addedSeconds) {
    timerValueChangedVisualsText->text = fmt::format("+{}s", addedSeconds);
    // Switched off first, because switching on an object that is already on would not restart its
    // animation.
    timerValueChangedVisualsAnimator->SetActive(false);
    timerValueChangedVisualsAnimator->SetActive(true);
}

} // namespace game
