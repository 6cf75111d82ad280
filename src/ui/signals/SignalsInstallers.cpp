/*
 * The project installer puts the bus in its container and declares the signal on it. The scene
 * installer waits until its context has resolved, then fires the signal on the bus that the
 * scene's container resolves.
 */
#include "ui/signals/SignalsInstallers.h"

#include "engine/injection/SignalBus.h"
#include "ui/signals/SceneContextReadySignal.h"

namespace ui {

void ProjectContextSignalsInstaller::InstallBindings(engine::Container& container) {
    container.Bind<engine::SignalBus>();
    container.Resolve<engine::SignalBus>().Declare<SceneContextReadySignal>();
}

void SceneContextSignalsInstaller::InstallBindings(engine::Container& container) {
    auto& context = container.Resolve<engine::SceneContext>();

    // The lambda keeps references, so the container and the context must live as long as this
    // subscription can fire.
    context.OnPostResolve.Subscribe(this, [&container, &context] {
        container.Resolve<engine::SignalBus>().Fire(SceneContextReadySignal{context});
    });
}

} // namespace ui
