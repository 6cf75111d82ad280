#include "vehicle/services/Drovik_Settings.h"

#include "engine/assets/Config.h"
#include "engine/scene/Runtime.h"

namespace vehicle {

namespace {

struct LoadedSettings {
    Drovik_Settings settings = engine::LoadConfig<Drovik_Settings>("vehicle/settings");
};

} // namespace

Drovik_Settings& Drovik_Settings::Instance() {
    return engine::PerRun<LoadedSettings>().settings;
}

const BehaviorType* Drovik_Settings::SelectedBehaviorType() const {
    const bool exists =
        behaviorSelectedIndex >= 0 && behaviorSelectedIndex < std::ssize(behaviorTypes);
    return overrideBehavior && exists ? &behaviorTypes[behaviorSelectedIndex] : nullptr;
}

} // namespace vehicle
