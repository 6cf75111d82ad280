/*
 * Loads the settings once per run, rejects a physics step outside its range, and hands out the
 * same changeable copy to every caller.
 */
#include "vehicle/services/Drovik_Settings.h"

#include <fmt/format.h>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/Config.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace vehicle {

namespace {

Drovik_Settings Checked(Drovik_Settings settings) {
    const float step = settings.fixedTimeStep;
    // Written as a negation so that NaN, which fails both comparisons, is rejected too.
    if (!(step > 0 && step <= engine::Time::MAX_PHYSICS_STEP)) {
        throw engine::AssetError(fmt::format(
            "vehicle/settings: fixedTimeStep is {} s, expected more than 0 and at most {} s", step,
            engine::Time::MAX_PHYSICS_STEP));
    }
    return settings;
}

struct LoadedSettings {
    Drovik_Settings settings = Checked(engine::LoadConfig<Drovik_Settings>("vehicle/settings"));
};

} // namespace

Drovik_Settings& Drovik_Settings::Instance() {
    return engine::PerRun<LoadedSettings>().settings;
}

const BehaviorType* Drovik_Settings::SelectedBehaviorType() const {
    // With three presets, 0 to 2 pass; an empty list lets no index through.
    const bool exists =
        behaviorSelectedIndex >= 0 && behaviorSelectedIndex < std::ssize(behaviorTypes);
    return overrideBehavior && exists ? &behaviorTypes[behaviorSelectedIndex] : nullptr;
}

} // namespace vehicle
