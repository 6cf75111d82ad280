/*
 * Builds, swaps and tears down scenes. Load only queues a request; AdvanceLoad takes the front one
 * to Activate, which unloads the old scene and builds the next on top of the project's container.
 * LoadNow goes to Activate directly. Objects sit on two shelves of World: the scene shelf is
 * cleared at every switch, the lasting shelf only in UnloadEverything.
 */
#include "engine/scene/SceneLoader.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void Clear(SceneObject& shelf) {
    World& world = PerRun<World>();

    // An OnDestroy may leave new objects behind.
    do {
        world.DestroyNow(shelf.Children());
        world.CollectDestroyed();
    } while (shelf.ChildCount() > 0);
}

} // namespace

SceneLoader::SceneLoader() : _project(std::make_unique<SceneContext>(nullptr)) {}

void SceneLoader::BuildProject(const Builder& build) {
    _project->Build([&] {
        build();
        // Create puts new objects on the scene shelf, so they are moved off it here. Children()
        // returns a copy, which stays valid while the shelf shrinks.
        for (SceneObject* object : PerRun<World>().SceneShelf().Children()) {
            object->KeepAcrossScenes();
        }
    });
}

void SceneLoader::Add(std::string name, Builder build) {
    _scenes.push_back({std::move(name), std::move(build)});
}

int SceneLoader::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &Scene::name);
    // Of two scenes with the same name, the first one added is found.
    return found != _scenes.end() ? static_cast<int>(found - _scenes.begin()) : -1;
}

std::shared_ptr<SceneLoad> SceneLoader::Load(std::string_view name) {
    return Load(RequireIndex(name));
}

std::shared_ptr<SceneLoad> SceneLoader::Load(int index) {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range(fmt::format("There is no scene number {}", index));
    }

    _requests.push_back({index, std::make_shared<SceneLoad>()});
    return _requests.back().load;
}

void SceneLoader::LoadNow(std::string_view name) {
    Activate(RequireIndex(name));
}

std::string SceneLoader::ActiveName() const {
    return _activeIndex >= 0 ? _scenes[_activeIndex].name : "";
}

Container& SceneLoader::ActiveContainer() {
    return (_active != nullptr ? _active : _project)->GetContainer();
}

int SceneLoader::RequireIndex(std::string_view name) const {
    const int index = IndexOf(name);
    if (index < 0) {
        throw std::out_of_range(fmt::format("There is no scene \"{}\"", name));
    }
    return index;
}

void SceneLoader::AdvanceLoad() {
    if (_requests.empty()) {
        return;
    }

    // A copy, because the entry is erased before its last use and a scene's builder may queue
    // further loads.
    const Request request = _requests.front();
    request.load->progress = SceneLoad::READY;
    // A request that is held back also holds back those behind it.
    if (!request.load->allowSceneActivation) {
        return;
    }

    // Removed before activation, so a scene whose build throws is not tried again in the next
    // frame.
    _requests.erase(_requests.begin());
    Activate(request.index);
    request.load->progress = 1;
    request.load->isDone = true;
}

void SceneLoader::Activate(int index) {
    UnloadScene();
    OnSceneUnloaded.Invoke();

    // Index, time and context are in place before the build, so code that runs during it already
    // sees the new scene. Listeners of OnSceneUnloaded still read the old index.
    _activeIndex = index;
    _loadedAt = Time::Now();
    _active = std::make_unique<SceneContext>(&ProjectContainer());
    _active->Build(_scenes[index].build);
    OnSceneLoaded.Invoke();
}

void SceneLoader::TickServices() {
    _project->GetContainer().Tick();
    if (_active != nullptr) {
        _active->GetContainer().Tick();
    }
}

// Services are disposed while the objects still stand, and outlive them, so that each side can
// take its leave of the other.
void SceneLoader::UnloadScene() {
    if (_active != nullptr) {
        _active->GetContainer().Dispose();
    }
    Clear(PerRun<World>().SceneShelf());
    _active.reset();
}

void SceneLoader::UnloadEverything() {
    UnloadScene();

    ProjectContainer().Dispose();
    Clear(PerRun<World>().LastingShelf());
    // Hooks that ran while the lasting shelf was cleared may have called Create, which fills the
    // scene shelf again.
    Clear(PerRun<World>().SceneShelf());
    // An empty context rather than null, because ProjectContainer() follows the pointer unchecked.
    _project = std::make_unique<SceneContext>(nullptr);
}

SceneLoader& Scenes() {
    return PerRun<SceneLoader>();
}

} // namespace engine
