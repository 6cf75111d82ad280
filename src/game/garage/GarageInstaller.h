#pragma once

#include "engine/injection/Installer.h"

namespace game {

struct CarUpgradeConfig;

/// Binds what the tuning service needs in a scene where nobody drives.
class GarageInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    const CarUpgradeConfig* carUpgradeConfig = nullptr;
};

} // namespace game
