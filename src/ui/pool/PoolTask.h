#pragma once

#include <deque>
#include <vector>

#include "engine/injection/Container.h"
#include "engine/scene/Template.h"
#include "ui/pool/PoolableBehaviour.h"

namespace ui {

/// The instances of one template. It grows on demand and shrinks only when it is disposed.
class PoolTask final : public engine::Owner {
public:
    /// Free instances wait below `holder`.
    explicit PoolTask(engine::SceneObject& holder) : _container(holder) {}

    /// The oldest free instance, or else a new one injected from `diContainer`.
    IPoolable& GetFreeObject(const engine::Template& recipe, engine::Container* diContainer);
    void PrepareObject(const engine::Template& recipe, engine::Container* diContainer);

    /// Destroys every instance, in use or not.
    void Dispose();

private:
    [[nodiscard]] IPoolable& Create(const engine::Template& recipe, engine::Container* diContainer);
    void ReturnToPool(IPoolable& instance);
    void Store(IPoolable& instance);
    void ReturnAllObjectsToPool();
    void DestroyAllObjects();

    std::deque<engine::Handle<IPoolable>> _freeObjects;
    std::vector<engine::Handle<IPoolable>> _objectsInUse;
    engine::Handle<engine::SceneObject> _container;
};

} // namespace ui
