#pragma once

#include "engine/injection/Installer.h"

namespace core {

class AdsService;

/// Binds IAdsService for the run.
class AdsServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    engine::Handle<AdsService> adsService;
};

} // namespace core
