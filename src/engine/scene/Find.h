#pragma once

#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Every object of the run, the active scene's first.
[[nodiscard]] std::vector<SceneObject*> AllObjects(Search search = Search::ActiveOnly);

/// Walks the whole tree: not for every frame.
template <class T>
[[nodiscard]] std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<T*> matches;
    for (const SceneObject* object : AllObjects(search)) {
        const std::vector<T*> own = object->GetAll<T>();
        matches.insert(matches.end(), own.begin(), own.end());
    }
    return matches;
}

/// Walks the tree up to the first match: not for every frame.
template <class T>
[[nodiscard]] T* FindComponent(Search search = Search::ActiveOnly) {
    for (const SceneObject* object : AllObjects(search)) {
        if (T* match = object->Get<T>()) {
            return match;
        }
    }
    return nullptr;
}

/// The scene's one manager of a kind: remembered while it lives, else searched for, else null.
template <class T>
[[nodiscard]] T* FindInstance() {
    Handle<T>& cached = PerRun<Handle<T>>();
    if (!cached) {
        cached = FindComponent<T>();
    }
    return cached.Get();
}

/// As FindInstance, but a missing manager is made, on a new object named after its type.
template <class T>
[[nodiscard]] T& FindOrCreateInstance() {
    if (T* instance = FindInstance<T>()) {
        return *instance;
    }
    return SceneObject::Create(TypeName(typeid(T))).Add<T>();
}

} // namespace engine
