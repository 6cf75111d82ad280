/*
 * Keeps one PoolTask per template name and passes warm-up and take requests to it, along with the
 * container that new instances are injected from. That container is first the one given to
 * `Construct` and is replaced as scenes become ready.
 */
#include "ui/pool/ObjectPool.h"

#include "engine/log/Log.h"
#include "ui/signals/SceneContextReadySignal.h"

namespace ui {

void ObjectPool::Construct(engine::SignalBus& signalBus, engine::Container& diContainer) {
    _signalBus = signalBus;
    _diContainer = diContainer;
}

engine::Task<> ObjectPool::WarmupPoolAsync(engine::Template recipe, int count) {
    if (PoolTask* task = TaskFor(recipe)) {
        for (int made = 0; made < count; ++made) {
            task->PrepareObject(recipe, _diContainer.Get());
        }
    }

    co_return;
}

void ObjectPool::OnCreate() {
    _signalBus->On<SceneContextReadySignal>().Subscribe(
        this, [this](const SceneContextReadySignal& signal) {
            // A signal without a container leaves the earlier one in use.
            if (engine::Container* container = signal.FindContainer()) {
                _diContainer = container;
            }
        });
}

void ObjectPool::OnDisable() {
    for (auto& [name, task] : _activePoolTasks) {
        task.Dispose();
    }
}

IPoolable* ObjectPool::Take(const engine::Template& recipe) {
    PoolTask* task = TaskFor(recipe);
    return task != nullptr ? &task->GetFreeObject(recipe, _diContainer.Get()) : nullptr;
}

PoolTask* ObjectPool::TaskFor(const engine::Template& recipe) {
    if (!recipe) {
        engine::LogError("Object pool can't process request because the template is missing");
        return nullptr;
    }

    // Templates are told apart by name alone, so two of the same name share a pool.
    auto task = _activePoolTasks.find(recipe.name);
    if (task == _activePoolTasks.end()) {
        engine::SceneObject& holder = Object().AddChild(recipe.name + "_pool");
        task = _activePoolTasks.try_emplace(recipe.name, holder).first;
    }
    // Nodes of a std::map stay put, so this pointer and the task's own subscriptions by address
    // survive later insertions.
    return &task->second;
}

} // namespace ui
