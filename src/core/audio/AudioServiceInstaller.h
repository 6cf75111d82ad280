#pragma once

#include "engine/injection/Installer.h"

namespace core {

class AudioService;

/// Binds IAudioService for the run.
class AudioServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    engine::Handle<AudioService> audioService;
};

} // namespace core
