#pragma once

#include <map>
#include <string>

#include "engine/injection/Installer.h"
#include "engine/injection/SignalBus.h"
#include "ui/pool/IObjectPool.h"
#include "ui/pool/PoolTask.h"

namespace ui {

/// Lasts for the whole run. Disabling it destroys every instance.
class ObjectPool final : public engine::Component, public IObjectPool {
public:
    void Construct(engine::SignalBus& signalBus, engine::Container& diContainer);

    engine::Task<> WarmupPoolAsync(engine::Template recipe, int count) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    IPoolable* Take(const engine::Template& recipe) override;

    /// Made on first use; null, with an error, for an empty template.
    [[nodiscard]] PoolTask* TaskFor(const engine::Template& recipe);

    std::map<std::string, PoolTask> _activePoolTasks;
    engine::Handle<engine::SignalBus> _signalBus;

    /// The latest scene's.
    engine::Handle<engine::Container> _diContainer;
};

class ObjectPoolInstaller final : public engine::Installer {
public:
    engine::Handle<ObjectPool> objectPool;

    void InstallBindings(engine::Container& container) override {
        container.BindInstance<IObjectPool>(*objectPool);
    }
};

} // namespace ui
