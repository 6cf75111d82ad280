#pragma once

#include "engine/injection/Installer.h"

namespace core {

/// Binds IDataStorage and ISaveService for the run.
class SaveSystemInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace core
