#pragma once

#include "engine/injection/Installer.h"

namespace game {

/// For every scene whose car is to wear the parts that the player has chosen.
class TuningInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace game
