#include "engine/injection/SceneContext.h"

#include "engine/injection/Installer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"

namespace engine {

SceneContext::SceneContext(Container* parent) : _container(parent) {
    _container.BindInstance(*this);
}

void SceneContext::Build(const std::function<void()>& build) {
    std::vector<Component*> components = PerRun<World>().Assemble(build);

    // An installer may itself ask for what the project or an earlier installer has bound.
    for (Component* component : components) {
        if (auto* installer = dynamic_cast<Installer*>(component)) {
            World::Inject({installer}, _container);
            installer->InstallBindings(_container);
        }
    }

    World::Inject(components, _container);
    _container.CreateServices();
    OnPostResolve.Invoke();

    World::Wake(std::move(components));
    _container.Initialize();
}

} // namespace engine
