/*
 * Turns pause requests into a time scale of 0 or 1, acting only when the state flips.
 */
#include "core/pause/PauseService.h"

#include "engine/log/Log.h"
#include "engine/scene/Time.h"

namespace core {

void PauseService::SetPaused(bool isPaused) {
    if (isPaused == _isPaused) {
        return;
    }

    // Set before the event, so a listener that asks IsPaused() gets the new state.
    _isPaused = isPaused;
    engine::Time::SetScale(isPaused ? 0 : 1);
    OnPauseChanged.Invoke(isPaused);
    engine::Log(engine::LogLevel::Info, isPaused ? "Game Paused" : "Game Unpaused");
}

} // namespace core
