#pragma once

#include "engine/injection/Installer.h"

namespace core {

/// Binds IPauseService for the run.
class PauseServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace core
