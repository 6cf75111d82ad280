#pragma once

#include "core/save/ISaveService.h"
#include "engine/injection/Installer.h"
#include "game/config/LevelConfig.h"

namespace game {

/// Answers which project is current, and remembers the last answer.
class LevelConfigLoader final : public engine::Owner {
public:
    LevelConfigLoader(const LevelsGroup& levelsGroup, core::ISaveService& saveService);

    /// The project of the selected car. Call it after changing the selection.
    const LevelConfig& Load();

    /// The project at `index`, or the nearest one. GetCached answers with it from now on.
    const LevelConfig& Get(int index);

    /// The answer of the last Load or Get.
    [[nodiscard]] const LevelConfig& GetCached();

    [[nodiscard]] int GetMaxProjects() const { return static_cast<int>(_levelsGroup.list.size()); }

private:
    const LevelConfig* _cachedLevelConfig = nullptr;
    const LevelsGroup& _levelsGroup;
    core::ISaveService& _saveService;
};

class LevelLoaderInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    const LevelsGroup* levelsGroup = nullptr;
};

} // namespace game
