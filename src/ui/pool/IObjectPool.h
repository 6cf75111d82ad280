#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Template.h"
#include "ui/pool/PoolableBehaviour.h"

namespace ui {

/// Reuses short-lived objects. Templates are told apart by their names, and the root of each
/// carries an IPoolable. An object comes out active, below the pool: move it to where it is
/// needed, and `Release` it when it is done.
class IObjectPool : public virtual engine::Owner {
public:
    /// The component `T` of an instance; null, with an error, for an empty template.
    template <class T>
    T* GetObject(const engine::Template& recipe) {
        IPoolable* instance = Take(recipe);
        return instance != nullptr ? &instance->PooledObject().Require<T>() : nullptr;
    }

    /// The same for a task to await; it completes within the call.
    template <class T>
    engine::Task<engine::Handle<T>> GetObjectAsync(engine::Template recipe) {
        co_return GetObject<T>(recipe);
    }

    /// Makes `count` more instances for later.
    virtual engine::Task<> WarmupPoolAsync(engine::Template recipe, int count) = 0;

private:
    virtual IPoolable* Take(const engine::Template& recipe) = 0;
};

} // namespace ui
