#pragma once

#include "engine/injection/Installer.h"
#include "game/chests/TuningLootGroup.h"
#include "game/config/AppConfig.h"
#include "game/config/ChestIconsConfig.h"

namespace app {

/// Sets the frame rate and binds the configs that every scene shares.
class ProjectConfigsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    const game::AppConfigAsset* appConfigAsset = nullptr;
    const game::ChestIconsConfig* chestsInfoConfig = nullptr;
    const game::TuningLootGroup* allTuningConfig = nullptr;
};

} // namespace app
