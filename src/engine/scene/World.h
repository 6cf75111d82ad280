#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Owns every object of the run and calls the components' hooks. For the engine's own use: game
/// code goes through SceneObject, Template.h and Find.h.
class World {
public:
    World();

    /// The unseen parents of the active scene's objects and of those that outlive it.
    [[nodiscard]] SceneObject& SceneShelf() { return _sceneShelf; }
    [[nodiscard]] SceneObject& LastingShelf() { return _lastingShelf; }

    [[nodiscard]] std::vector<SceneObject*> Objects(Search search);

    /// Runs `build` and returns the components that it added, none of them injected or awake.
    [[nodiscard]] std::vector<Component*> Assemble(const std::function<void()>& build);
    [[nodiscard]] bool IsAssembling() const { return _assembly != nullptr; }

    static void Inject(const std::vector<Component*>& components, Container& container);
    static void Wake(std::vector<Component*> components);
    static void RefreshInOrder(std::vector<Component*> components);

    void Admit(Component& component);
    void Enlist(Component& component);

    void RunFirstFrameHooks();
    void RunHooks(Hook hook);

    void DestroyLater(SceneObject& object);
    void DestroyLater(Component& component);
    void DestroyNow(const std::vector<SceneObject*>& objects);

    /// Destroys what is due and frees it. No hook may be running.
    void CollectDestroyed();

private:
    struct HookList {
        std::vector<Component*> members;
        std::vector<Component*> newcomers;
    };

    void DestroyNow(Component& component);
    void Tidy(Hook hook);

    SceneObject _sceneShelf{""};
    SceneObject _lastingShelf{""};
    std::vector<Component*>* _assembly = nullptr;
    std::vector<Handle<Component>> _unstarted;
    std::array<HookList, 3> _hooks;
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Owner>> _graveyard;
};

} // namespace engine
