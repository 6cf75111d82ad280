#pragma once

#include "engine/injection/Installer.h"

namespace core {

class AnalyticsService;

/// Binds IAnalyticsService for the run.
class AnalyticsServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    engine::Handle<AnalyticsService> analyticsService;
};

} // namespace core
