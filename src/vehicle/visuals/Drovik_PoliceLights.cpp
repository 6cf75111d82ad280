/*
 * Flashes two groups of lights in turn, with the pattern taken from the clock alone, so all light
 * bars with the siren on flash in step.
 */
#include "vehicle/visuals/Drovik_PoliceLights.h"

#include "engine/scene/Time.h"

namespace vehicle {

namespace {

constexpr float FADE_RATE = 50;
constexpr int TICKS_PER_SECOND = 20;
constexpr int TICKS_PER_FLASH = 3;

void Fade(const std::vector<engine::Handle<engine::Light>>& lights, bool isLit) {
    for (const auto& light : lights) {
        if (light) {
            light->intensity =
                engine::Lerp(light->intensity, isLit ? 1 : 0, FADE_RATE * engine::Time::Delta());
        }
    }
}

} // namespace

void Drovik_PoliceLights::OnFrame() {
    const auto tick = static_cast<std::int64_t>(engine::Time::Now() * TICKS_PER_SECOND);
    // One tick of 0.05 seconds in every three is lit.
    const bool flashes = sirenMode == SirenMode::On && tick % TICKS_PER_FLASH == 0;
    const bool isRed = flashes && tick / TICKS_PER_SECOND % 2 == 0;

    Fade(redLights, isRed);
    // A red flash sets flashes too, so without this check blue would light up along with it.
    if (!isRed) {
        Fade(blueLights, flashes);
    }
}

} // namespace vehicle
