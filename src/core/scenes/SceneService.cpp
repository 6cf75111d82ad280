/*
 * Runs a scene switch as two nested tasks: `_loading` closes the curtain and loads the scene, and
 * `_switch` wraps it and then opens the curtain. A request that comes while `_loading` runs gets
 * the switch under way, whatever scene it names. One that comes during the opening fade starts a
 * new switch, whose closing fade takes over.
 */
#include "core/scenes/SceneService.h"

#include "engine/assets/EnumNames.h"
#include "engine/async/Wait.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"

namespace core {

using engine::SceneLoad;
using engine::Task;

namespace {

/// How long the full bar is shown.
constexpr float ACTIVATION_DELAY = 0.2F;

} // namespace

Task<> SceneService::SwitchScene(SceneKey sceneKey) {
    const std::string name(engine::EnumName(sceneKey));
    engine::LogInfo("Switching to scene: {}", name);
    return Begin(name);
}

Task<> SceneService::RestartSceneAsync() {
    return Begin(engine::Scenes().ActiveName());
}

Task<> SceneService::Begin(std::string name) {
    if (!_loading.IsRunning()) {
        _switch = Switch(std::move(name));
    }
    return _switch;
}

Task<> SceneService::Switch(std::string name) {
    OnBeforeSceneLoad.Invoke();
    engine::Time::SetScale(1.0F);

    // Kept in a member so that Begin can tell whether a load is still running.
    _loading = LoadBehindCurtain(std::move(name));
    co_await _loading;
    co_await _curtainService->FadeOutAsync();
}

Task<> SceneService::LoadBehindCurtain(std::string name) {
    _curtainService->UpdateProgressAsync(0.0F);
    co_await _curtainService->FadeInAsync();

    const std::shared_ptr<SceneLoad> load = engine::Scenes().Load(name);
    // Holds the loaded scene back until the full bar has been shown.
    load->allowSceneActivation = false;

    while (!load->isDone) {
        // Dividing by READY fills the bar at the point where activation is allowed, and the clamp
        // holds it at 1 beyond that.
        _curtainService->UpdateProgressAsync(engine::Clamp01(load->progress / SceneLoad::READY));

        if (load->progress >= SceneLoad::READY) {
            co_await engine::Seconds(ACTIVATION_DELAY);
            load->allowSceneActivation = true;
        }

        co_await engine::NextFrame();
    }
}

} // namespace core
