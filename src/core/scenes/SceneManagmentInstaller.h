#pragma once

#include "core/scenes/SceneService.h"
#include "engine/injection/Installer.h"

namespace core {

/// Binds the curtain and ISceneService for the run.
class SceneManagmentInstaller final : public engine::Installer {
public:
    engine::Handle<CurtainService> curtainService;

    void InstallBindings(engine::Container& container) override {
        container.BindInstance(*curtainService);
        container.Bind<SceneService, ISceneService>();
    }
};

} // namespace core
