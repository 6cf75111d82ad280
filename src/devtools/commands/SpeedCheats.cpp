/*
 * Fixes the target frame rate and expresses speed through the time scale.
 */
#include "devtools/commands/SpeedCheats.h"

#include "engine/log/Log.h"
#include "engine/scene/Time.h"

namespace devtools {

void SpeedCheats::SetFPS(int value) {
    constexpr int FRAME_RATE = 60;

    engine::Time::SetTargetFrameRate(FRAME_RATE);
    // A value of 120 gives 2. Without the cast, 5 / 60 would be 0 and stop the game.
    engine::Time::SetScale(static_cast<float>(value) / FRAME_RATE);
    engine::LogInfo("FPS changed: {}", value);
}

} // namespace devtools
