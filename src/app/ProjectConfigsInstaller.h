#pragma once

#include "engine/injection/Installer.h"

namespace app {

/// Sets the frame rate and binds the configs that every scene shares.
class ProjectConfigsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace app
