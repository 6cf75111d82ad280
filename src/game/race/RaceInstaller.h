#pragma once

#include "engine/injection/Installer.h"

namespace game {

class CameraService;
class PlayerCreator;
class TrackBuilder;
struct RaceLevelConfig;

/// Binds the race scene's services around the current car's next race, and reports its start.
class RaceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    engine::Handle<TrackBuilder> trackBuilder;
    engine::Handle<PlayerCreator> playerCreator;
    engine::Handle<CameraService> cameraService;

    /// For debugging: when set, every race is this one.
    const RaceLevelConfig* raceConfigDebug = nullptr;
};

} // namespace game
