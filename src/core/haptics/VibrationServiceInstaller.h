#pragma once

#include "engine/injection/Installer.h"

namespace core {

class VibrationService;

/// Binds IVibrationsService for the run.
class VibrationServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    engine::Handle<VibrationService> vibrationService;
};

} // namespace core
