#pragma once

#include "engine/injection/Installer.h"
#include "engine/scene/Handle.h"
#include "game/chests/ChestData.h"

namespace game {

class SplinePathFollower;

/// Binds the idle loop: touch, the scene's set-up, the car, fatigue, income, upgrades and miles.
class IdleCarInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    const ChestsConfigAssets* chestsConfigAssets = nullptr;
    engine::Handle<SplinePathFollower> cameraPathFollower;
};

} // namespace game
