#pragma once

#include "engine/injection/Installer.h"

namespace ui {

/// Gives the project its signal bus.
class ProjectContextSignalsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

/// Belongs in every scene: fires SceneContextReadySignal once that scene has resolved.
class SceneContextSignalsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace ui
