#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/injection/SceneContext.h"

namespace engine {

/// A scene on its way in.
struct SceneLoad {
    /// The progress of a scene that only waits for its activation.
    static constexpr float READY = 0.9F;

    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

/// The run's scenes. A scene is a function that creates its objects, installers among them; one is
/// active at a time, and loading another destroys it.
class SceneLoader {
public:
    using Builder = std::function<void()>;

    SceneLoader();

    /// Builds the objects that last for the whole run; their installers fill the project's
    /// container, which every scene's container falls back on. Call it before the first load.
    void BuildProject(const Builder& build);

    /// Scenes are numbered in the order in which they are added.
    void Add(std::string name, Builder build);

    [[nodiscard]] int Count() const { return static_cast<int>(_scenes.size()); }

    [[nodiscard]] const std::string& NameOf(int index) const { return _scenes.at(index).name; }

    /// -1 for an unknown name.
    [[nodiscard]] int IndexOf(std::string_view name) const;

    /// The scene replaces the active one at the start of a later frame, as soon as its activation
    /// is allowed. An unknown scene throws.
    std::shared_ptr<SceneLoad> Load(std::string_view name);
    std::shared_ptr<SceneLoad> Load(int index);

    /// Replaces the active scene at once. Only between frames.
    void LoadNow(std::string_view name);

    /// -1 and "" before the first load.
    [[nodiscard]] int ActiveIndex() const { return _activeIndex; }
    [[nodiscard]] std::string ActiveName() const;

    /// The scaled time at which the active scene was loaded.
    [[nodiscard]] double LoadedAt() const { return _loadedAt; }

    /// The active scene's container, or the project's while there is no scene.
    [[nodiscard]] Container& ActiveContainer();
    [[nodiscard]] Container& ProjectContainer() { return _project->GetContainer(); }

    /// The old scene is gone and the next one not yet built.
    Event<> OnSceneUnloaded;

    /// The new scene's objects are awake and its services initialised.
    Event<> OnSceneLoaded;

private:
    friend class Runtime;

    struct Scene {
        std::string name;
        Builder build;
    };

    struct Request {
        int index;
        std::shared_ptr<SceneLoad> load;
    };

    [[nodiscard]] int RequireIndex(std::string_view name) const;
    void AdvanceLoad();
    void Activate(int index);
    void TickServices();
    void UnloadScene();
    void UnloadEverything();

    std::vector<Scene> _scenes;
    std::vector<Request> _requests;
    std::unique_ptr<SceneContext> _project;
    std::unique_ptr<SceneContext> _active;
    int _activeIndex = -1;
    double _loadedAt = 0;
};

[[nodiscard]] SceneLoader& Scenes();

} // namespace engine
