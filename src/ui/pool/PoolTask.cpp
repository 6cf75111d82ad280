/*
 * Moves the instances of a template between a queue of free ones and a list of those in use.
 * `GetFreeObject` takes from the front of the queue and subscribes to `Destroyed`; a release
 * raises that event, and `ReturnToPool` puts the instance at the back. Disposal sends used
 * instances down the same path before it destroys the queue.
 */
#include "ui/pool/PoolTask.h"

#include <ranges>
#include <utility>

namespace ui {

using engine::Container;
using engine::Handle;
using engine::Template;

IPoolable& PoolTask::GetFreeObject(const Template& recipe, Container* diContainer) {
    // Instances that were moved into a scene are destroyed along with it.
    const auto isGone = [](const Handle<IPoolable>& instance) { return !instance; };
    std::erase_if(_objectsInUse, isGone);
    std::erase_if(_freeObjects, isGone);

    if (_freeObjects.empty()) {
        _freeObjects.emplace_back(Create(recipe, diContainer));
    }

    IPoolable& instance = *_freeObjects.front();
    _freeObjects.pop_front();
    _objectsInUse.emplace_back(instance);

    // Subscribed before activation, so a release raised while the object wakes up still reaches
    // the pool. `ResetState` may switch the object off, so activation comes last.
    instance.Destroyed.Subscribe(this, &PoolTask::ReturnToPool);
    instance.ResetState();
    instance.PooledObject().SetActive(true);
    return instance;
}

void PoolTask::PrepareObject(const Template& recipe, Container* diContainer) {
    Store(Create(recipe, diContainer));
}

void PoolTask::Dispose() {
    ReturnAllObjectsToPool();
    DestroyAllObjects();
}

IPoolable& PoolTask::Create(const Template& recipe, Container* diContainer) {
    return engine::Instantiate(recipe, &*_container, diContainer).Require<IPoolable>();
}

void PoolTask::ReturnToPool(IPoolable& instance) {
    // An instance no longer listed as in use is ignored, so a repeated release can't queue it
    // twice.
    if (std::erase(_objectsInUse, &instance) > 0) {
        instance.Destroyed.Unsubscribe(this);
        Store(instance);
    }
}

void PoolTask::Store(IPoolable& instance) {
    instance.ResetState();
    instance.PooledObject().SetParent(_container.Get(), engine::Keep::LocalPose);
    _freeObjects.emplace_back(instance);
}

void PoolTask::ReturnAllObjectsToPool() {
    // A copy, because a release erases from `_objectsInUse` through `ReturnToPool` while the loop
    // runs.
    const auto inUse = _objectsInUse;
    for (const Handle<IPoolable>& instance : inUse | std::views::reverse) {
        if (instance) {
            instance->Release();
        }
    }

    _objectsInUse.clear();
}

void PoolTask::DestroyAllObjects() {
    for (const Handle<IPoolable>& instance : std::exchange(_freeObjects, {})) {
        if (instance) {
            instance->PooledObject().SetActive(false);
            instance->PooledObject().Destroy();
        }
    }
}

} // namespace ui
