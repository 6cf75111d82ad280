/*
 * Drives components from their creation to their end. Admit either hands a new component to the
 * running assembly or injects and wakes it; Enlist then queues it for its first frame and
 * afterwards for the hooks of every frame. Destruction has two stages: DestroyNow ends the hooks
 * and moves ownership to the graveyard, and CollectDestroyed frees the memory. The hook lists hold
 * plain pointers, so they must be tidied before the graveyard is emptied.
 */
#include "engine/scene/World.h"

#include <utility>

#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

constexpr Hook HOOKS[] = {Hook::PhysicsStep, Hook::Frame, Hook::LateFrame};

// Stable, so components of equal order keep the order in which they came.
void SortByExecutionOrder(std::vector<Component*>& components) {
    std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
}

/// Empties `handles` and returns the targets that still exist.
template <class T>
std::vector<T*> TakeLiving(std::vector<Handle<T>>& handles) {
    std::vector<T*> living;
    for (const Handle<T>& handle : std::exchange(handles, {})) {
        if (handle) {
            living.push_back(handle.Get());
        }
    }
    return living;
}

} // namespace

World::World() {
    _sceneShelf._isShelf = true;
    _lastingShelf._isShelf = true;
}

std::vector<SceneObject*> World::Objects(Search search) {
    std::vector<SceneObject*> objects;
    _sceneShelf.CollectSubtree(search, objects);
    _lastingShelf.CollectSubtree(search, objects);
    std::erase_if(objects, [](const SceneObject* object) { return object->_isShelf; });
    return objects;
}

std::vector<Component*> World::Assemble(const std::function<void()>& build) {
    std::vector<Component*> added;
    // Assemblies nest: each collects into its own local list and puts the outer one back when it
    // ends.
    std::vector<Component*>* outer = std::exchange(_assembly, &added);
    try {
        build();
    } catch (...) {
        // Without this, `_assembly` would point at a list that dies with this call.
        _assembly = outer;
        throw;
    }

    _assembly = outer;
    return added;
}

void World::Inject(const std::vector<Component*>& components, Container& container) {
    for (Component* component : components) {
        component->Inject(container);
    }
}

void World::Wake(std::vector<Component*> components) {
    // The whole group is marked before the first Refresh, so no component runs while another of
    // the group still counts as unbuilt.
    for (Component* component : components) {
        component->_isBuilt = true;
    }
    RefreshInOrder(std::move(components));
}

void World::RefreshInOrder(std::vector<Component*> components) {
    SortByExecutionOrder(components);
    for (Component* component : components) {
        component->Refresh();
    }
}

void World::Admit(Component& component) {
    // What is added to an object on its way out would never get its OnDestroy.
    component._isRetired = component._object->_isDying;

    if (IsAssembling()) {
        _assembly->push_back(&component);
        return;
    }

    component.Inject(Scenes().ActiveContainer());
    Wake({&component});
}

void World::Enlist(Component& component) {
    // RunFirstFrameHooks calls Enlist again once `_hasStarted` is set, and only then does the
    // component reach the hook lists.
    if (!component._hasStarted) {
        _unstarted.emplace_back(component);
        return;
    }

    for (std::size_t hook = 0; hook < _hooks.size(); ++hook) {
        // The listed bit prevents double entries. Newcomers wait for the next Tidy because
        // RunHooks may be walking `members`, and an insertion would invalidate its iterators.
        if (!component._skippedHooks[hook] && !component._listedHooks[hook]) {
            component._listedHooks.set(hook);
            _hooks[hook].newcomers.push_back(&component);
        }
    }
}

void World::RunFirstFrameHooks() {
    // An OnFirstFrame may bring in further components; they start in this same call, as a new
    // round with its own sorting.
    while (!_unstarted.empty()) {
        std::vector<Component*> starters = TakeLiving(_unstarted);
        SortByExecutionOrder(starters);

        for (Component* component : starters) {
            // An earlier starter may have stopped this one, and a component can be queued twice.
            // One that is not running leaves the queue unstarted and needs another Enlist.
            if (component->_isRunning && !std::exchange(component->_hasStarted, true)) {
                Enlist(*component);
                component->Call(&Component::OnFirstFrame);
            }
        }
    }
}

void World::RunHooks(Hook hook) {
    constexpr void (Component::*METHODS[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                &Component::OnLateFrame};
    const auto index = static_cast<std::size_t>(hook);

    Tidy(hook);
    for (Component* component : _hooks[index].members) {
        // Checked at each turn, since a hook earlier in this walk may have stopped the component.
        if (component->_isRunning) {
            component->Call(METHODS[index]);
        }
    }
}

void World::DestroyLater(SceneObject& object) {
    _doomedObjects.emplace_back(object);
}

void World::DestroyLater(Component& component) {
    _doomedComponents.emplace_back(component);
}

void World::DestroyNow(const std::vector<SceneObject*>& objects) {
    std::vector<SceneObject*> tops;
    std::vector<Component*> components;
    for (SceneObject* top : objects) {
        // Skips what an earlier entry covers: for a parent followed by its child, only the parent
        // becomes a top.
        if (top->_isDying) {
            continue;
        }

        tops.push_back(top);
        for (SceneObject* object : top->Subtree()) {
            object->_isDying = true;
            object->Collect(components);
        }
    }

    // Everything in all the subtrees is marked and retired before the first End, so no component
    // ends while another of the group still counts as in use.
    for (Component* component : components) {
        component->Retire();
    }

    for (SceneObject* top : tops) {
        // The tree is read afresh, so that whatever was added since the first pass is marked,
        // retired and ended too.
        for (SceneObject* object : top->Subtree()) {
            object->_isDying = true;
            for (Component* component : object->GetAll<Component>()) {
                component->Retire();
                component->End();
            }
            object->_isActive = false;
            object->_isActiveSelf = false;
            object->EndLife();
        }
        // Ownership moves here instead of ending, which keeps plain pointers valid until
        // CollectDestroyed.
        _graveyard.push_back(top->Detach());
    }
}

void World::CollectDestroyed() {
    // Ending one object may doom others, so this repeats until both lists stay empty.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (Component* component : TakeLiving(_doomedComponents)) {
            DestroyNow(*component);
        }
        DestroyNow(TakeLiving(_doomedObjects));
    }

    if (!_graveyard.empty()) {
        // Takes stopped components out of the hook lists while their memory can still be read.
        for (const Hook hook : HOOKS) {
            Tidy(hook);
        }
        _graveyard.clear();
    }
}

void World::DestroyNow(Component& component) {
    if (component._isRetired) {
        return;
    }

    component.Retire();
    component.End();

    auto& siblings = component._object->_components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // The graveyard takes the component first, so the erase removes only an empty slot.
    _graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void World::Tidy(Hook hook) {
    const auto index = static_cast<std::size_t>(hook);
    auto& [members, newcomers] = _hooks[index];

    for (Component* newcomer : newcomers) {
        // Behind its equals: with members of order 0, 0 and 5, a newcomer of order 0 goes in
        // third.
        const auto place = std::ranges::upper_bound(members, newcomer->ExecutionOrder(), {},
                                                    &Component::ExecutionOrder);
        members.insert(place, newcomer);
    }
    newcomers.clear();

    std::erase_if(members, [index](Component* member) {
        const bool stays = member->_isRunning && !member->_skippedHooks[index];
        // Clearing the bit lets Enlist list the component again when it resumes.
        member->_listedHooks[index] = stays;
        return !stays;
    });
}

} // namespace engine
