/*
 * Switches the group on and off in turn; with the defaults a run takes 4 * (0.1 + 0.3) = 1.6
 * seconds.
 */
#include "game/traffic/AnimatedFakeLight.h"

#include "engine/async/Wait.h"

namespace game {

engine::Task<> AnimatedFakeLight::AnimateInternal() {
    for (int flash = 0; flash < loops; ++flash) {
        group->SetActive(true);
        co_await engine::Seconds(delayShort);

        group->SetActive(false);
        co_await engine::Seconds(delayLong);
    }
}

} // namespace game
