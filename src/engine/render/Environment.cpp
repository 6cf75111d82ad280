/*
 * Holds the current surroundings, reads skies from config files, and puts the defaults back when a
 * scene unloads, so that the next scene does not inherit the last one's sky or fog.
 */
#include "engine/render/Environment.h"

#include "engine/assets/Config.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

Sky Sky::Load(std::string_view id) {
    return ReadConfig<Sky>("skies/" + std::string(id));
}

Environment::Environment() {
    Scenes().OnSceneUnloaded.Subscribe(this, [this] { Apply({}); });
}

Environment& Environment::Current() {
    return PerRun<Environment>();
}

void Environment::Apply(const Sky& newSky) {
    sky = newSky;
    fogColor = newSky.horizon;
}

} // namespace engine
