#pragma once

#include <functional>

#include "engine/injection/Container.h"

namespace engine {

/// The container of a scene, or of the project, and the steps that bring both to life. It is bound
/// in its own container.
class SceneContext final : public Owner {
public:
    explicit SceneContext(Container* parent);

    /// Builds the objects, runs their installers, injects, raises OnPostResolve, wakes the objects
    /// and initialises the services.
    void Build(const std::function<void()>& build);

    [[nodiscard]] Container& GetContainer() { return _container; }

    /// Everything is injected; no hook has run and no service has started.
    Event<> OnPostResolve;

private:
    Container _container;
};

} // namespace engine
